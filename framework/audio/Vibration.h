#pragma once

#include <cstdint>

#include "engine/device/DeviceProfile.h"
#include "framework/core/PlainEvent.h"

/// The device's vibrator. Once its plug-in has failed, it stays off for the rest of the run.
class Vibration {
 public:
  static bool IsAllowPlatform(PlatformKind platform) { return platform == PlatformKind::Android; }
  static bool IsEnabled();
  static void SetEnabled(bool enabled, bool save_settings = false);
  static PlainEvent<bool>& OnVibroEnabled();
  static void Vibrate(std::int64_t milliseconds);
};
