#pragma once

#include "engine/scene/Object.h"
#include "framework/core/Language.h"
#include "framework/outreach/NativeNotifications.h"

/// Schedules a reminder for tomorrow, in the device's language.
class NotificationBuilder : public Component {
 public:
  struct LocalizedNotify {
    static void Describe(Schema<LocalizedNotify>& schema);

    Language lang = Language::English;
    std::string title, message;
  };

  static void Describe(Schema<NotificationBuilder>& schema);

  /// A repeating one is built once for each installation.
  void Build();
  /// That language's, else the English one, else the first; none if there are no texts.
  std::optional<LocalizedNotify> SelectText(Language language) const;

  /// Builds by itself, three seconds after it is made.
  bool awakeBuild = true;
  /// Here `targetTime` is in minutes after midnight.
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;

 private:
  void OnCreate() override;
  Callback<> Prepare();
};
