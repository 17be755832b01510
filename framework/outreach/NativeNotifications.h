#pragma once

#include <cstdint>
#include <string>

template <class T>
class Schema;

/// The way to Android's notification plug-in. After its first failure it is left alone for the rest of the run.
class NativeNotifications {
 public:
  /// One notification, as it travels to the plug-in.
  struct Builder {
    static constexpr int kNoId = -1;

    static void Describe(Schema<Builder>& schema);

    Builder() = default;
    /// With a random id.
    Builder(std::string title, std::string message);

    Builder& DelayMillis(std::int64_t delay);
    Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
    /// `localTime` counts milliseconds since 1970 on the local calendar.
    Builder& TargetTime(std::int64_t localTime);
    /// Picks a random id, unless it has one.
    void EnsureId();
    /// Whether the plug-in took it.
    bool Build();

    int id = kNoId;
    std::string title, message;
    /// Milliseconds since 1970, universal time; 0 while it is not set.
    std::int64_t targetTime = 0;
    /// Milliseconds between showings; 0 shows it once.
    std::int64_t repeatRate = 0;
    std::string intentInfo;
    int sound = 1;
    int visibleIcon = 1;
    std::string url;
    std::string backgroundName = "vyx_style_1";
    std::string smallIconName = "ic_notify_small_gamepad";
    std::string styleName = "vyx_notification_default";
  };

  static void CancelObsoleteNotifications();
  /// Empty where there is no plug-in.
  static std::string GetAllNotifications();
};
