#pragma once

#include <cstdint>
#include <string>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Host.h"

class FileSystem;
class Plugins;

/// The device that the game runs on: the machine itself, as far as a profile file does not say otherwise.
class Device {
 public:
  static const DeviceProfile& Profile();
  /// For the platform, when the connection, the safe area or the orientation has changed.
  static DeviceProfile& EditProfile();

  static bool IsAndroid() { return Profile().platform == PlatformKind::Android; }
  static bool IsIos() { return Profile().platform == PlatformKind::Ios; }
  static bool IsMobile() { return Profile().mobile; }
  static bool IsOnline() { return Profile().reachability != Reachability::None; }
  /// In screen pixels, from the bottom left corner.
  static Rect SafeArea();

  /// An index of the profile's `qualityLevels`; one outside them is clamped.
  static void SetQualityLevel(int level);
  /// Seconds, `Host::kNeverSleep` or `Host::kSleepAsUsual`.
  static void SetSleepTimeout(int seconds);
  static int SleepTimeout();

  /// How far the local calendar is ahead of universal time at a moment (of `Time::WallMilliseconds`).
  static std::int64_t ZoneOffsetMilliseconds(std::int64_t moment);

  static FileSystem& Files();
  static const std::string& DataFolder();
  /// For what can be fetched again.
  static std::string CacheFolder();

  /// Opens a web page or a store link. Anything else is refused with a warning.
  static bool Open(const std::string& address);
  static void Quit();

  static Plugins& plugins();
};
