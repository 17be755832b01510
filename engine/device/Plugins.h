#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class AdService;

/// A call throws when the device's plug-in is broken.
class VibrationPlugin {
 public:
  virtual ~VibrationPlugin() = default;

  virtual void Vibrate(std::int64_t milliseconds) = 0;
};

/// Reminders that the device shows while the game is closed. A call throws when the plug-in is absent or broken.
class NotificationPlugin {
 public:
  virtual ~NotificationPlugin() = default;

  /// Schedules the notification that the JSON text describes, in place of any other with its id.
  virtual void InitNotification(const std::string& json) = 0;
  virtual void CancelObsoleteNotifications() = 0;
  virtual std::string GetAllSavedNotificationsString() = 0;
};

/// A service that counts what happens in the game.
class AnalyticsService {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Parameter = std::pair<std::string, Value>;
  using Parameters = std::vector<Parameter>;

  static constexpr const char* kScreenViewEvent = "screen_shown";
  static constexpr const char* kScreenNameParameter = "screen_name";
  static constexpr const char* kScreenClassParameter = "screen_class";

  virtual ~AnalyticsService() = default;

  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserTrackingLimited(bool limited) = 0;
  virtual void SetDeviceStatisticsEnabled(bool enabled) = 0;
};

/// The services of a tablet that others supply.
class Plugins {
 public:
  virtual ~Plugins() = default;

  /// None if the device has no such plug-in.
  virtual VibrationPlugin* vibration() = 0;
  virtual AdService& ads() = 0;
  virtual NotificationPlugin& notifications() = 0;
  virtual AnalyticsService& sdkAnalytics() = 0;
  virtual AnalyticsService& engineAnalytics() = 0;
};
