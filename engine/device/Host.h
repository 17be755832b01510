#pragma once

#include <string>

struct DeviceProfile;

/// The operating system around the game.
class Host {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSleepAsUsual = -2;

  virtual ~Host() = default;

  /// Fills in what the machine knows of itself.
  virtual void Describe(DeviceProfile& profile) = 0;
  /// Hands a link to the browser or the store, without waiting for either.
  virtual void Open(const std::string& address) = 0;
  /// Seconds without a touch until the screen goes dark, or one of the constants above.
  virtual void SetSleepTimeout(int seconds) = 0;
};
