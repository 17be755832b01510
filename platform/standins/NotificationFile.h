#pragma once

#include "engine/device/Plugins.h"

/// Keeps the scheduled notifications as a list in `notifications.json` of the data folder.
class NotificationFile final : public NotificationPlugin {
 public:
  void InitNotification(const std::string& json) override;
  /// Drops those whose time has passed and that do not repeat.
  void CancelObsoleteNotifications() override;
  /// One line for each.
  std::string GetAllSavedNotificationsString() override;
};
