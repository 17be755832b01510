#include "framework/outreach/NotificationBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/localization/Languages.h"

namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kDay = kMinute * 60 * 24;

std::int64_t NextLocalMidnight() {
  const std::int64_t now = Time::WallMilliseconds();
  return ((now + Device::ZoneOffsetMilliseconds(now)) / kDay + 1) * kDay;
}

void Schedule(NativeNotifications::Builder info, const std::optional<NotificationBuilder::LocalizedNotify>& text) {
  const bool repeats = info.repeatRate != 0;
  const std::string builtKey = fmt::format("BuildNotify_{}", info.id);
  if (repeats && Store::Has(builtKey)) return;
  if (!text) return Log::Error("NotificationBuilder: localized text for not found.");

  info.title = text->title;
  info.message = text->message;
  const bool taken = info.TargetTime(NextLocalMidnight() + info.targetTime * kMinute).Build();
  if (repeats && taken) Store::Set(builtKey, std::string("1"));
}

}  // namespace

REGISTER_COMPONENT(NotificationBuilder);

void NotificationBuilder::LocalizedNotify::Describe(Schema<LocalizedNotify>& schema) {
  schema.Field("lang", &LocalizedNotify::lang)
      .Field("title", &LocalizedNotify::title)
      .Field("message", &LocalizedNotify::message);
}

void NotificationBuilder::Describe(Schema<NotificationBuilder>& schema) {
  schema.Field("awakeBuild", &NotificationBuilder::awakeBuild)
      .Field("info", &NotificationBuilder::info)
      .Field("localizedText", &NotificationBuilder::localizedText)
      .Operation("Build", &NotificationBuilder::Build);
}

void NotificationBuilder::OnCreate() {
  if (awakeBuild && Device::IsAndroid()) DelayedCallHandler::DelayedCallScaled(Prepare(), 3, true);
}

void NotificationBuilder::Build() { Prepare()(); }

/// The build as a call that needs no component, since the scene may have ended by the time it is made.
Callback<> NotificationBuilder::Prepare() {
  info.EnsureId();
  return [info = info, text = SelectText(Languages::GetSystemLanguage())] { Schedule(info, text); };
}

std::optional<NotificationBuilder::LocalizedNotify> NotificationBuilder::SelectText(Language language) const {
  for (const Language wanted : {language, Language::English}) {
    const auto found = std::ranges::find(localizedText, wanted, &LocalizedNotify::lang);
    if (found != localizedText.end()) return *found;
  }
  return localizedText.empty() ? std::nullopt : std::optional(localizedText.front());
}
