#include "framework/outreach/NativeNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "engine/device/Store.h"
#include "engine/scene/Schema.h"

template <>
struct Codec<std::int64_t> {
  static void Read(std::int64_t& value, const Data& data, const Scope&) { value = data.integer(); }
};

namespace {

using Builder = NativeNotifications::Builder;

constexpr const char* kObsoleteKey = "ObsoleteNotifications";

struct Bridge {
  bool valid_class = true;
};

/// Whether the call was made and went well. The name and the count of arguments are the plug-in's own, for the log.
template <class Call>
bool CallNative(std::string_view nameMethod, int arguments, Call call) {
  if (!Service<Bridge>().valid_class || !Device::IsAndroid()) return false;
  try {
    call(Device::plugins().notifications());
    return true;
  } catch (const std::exception& failure) {
    Log::Error("NativeNotifications: Exeption in method {} with {} args\n", nameMethod, arguments);
    ReportFailure(failure);
    return Service<Bridge>().valid_class = false;
  }
}

std::string ToJson(const Builder& builder) {
  return nlohmann::ordered_json{{"id", builder.id},
                                {"title", builder.title},
                                {"message", builder.message},
                                {"targetTime", builder.targetTime},
                                {"repeatRate", builder.repeatRate},
                                {"intentInfo", builder.intentInfo},
                                {"sound", builder.sound},
                                {"visibleIcon", builder.visibleIcon},
                                {"url", builder.url},
                                {"backgroundName", builder.backgroundName},
                                {"smallIconName", builder.smallIconName},
                                {"styleName", builder.styleName}}
      .dump();
}

}  // namespace

void NativeNotifications::CancelObsoleteNotifications() {
  CallNative("cancelObsoleteNotifications", 1,
             [](NotificationPlugin& plugin) { plugin.CancelObsoleteNotifications(); });
}

std::string NativeNotifications::GetAllNotifications() {
  std::string all;
  CallNative("getAllSavedNotificationsString", 1,
             [&](NotificationPlugin& plugin) { all = plugin.GetAllSavedNotificationsString(); });
  return all;
}

void Builder::Describe(Schema<Builder>& schema) {
  schema.Field("id", &Builder::id)
      .Field("title", &Builder::title)
      .Field("message", &Builder::message)
      .Field("targetTime", &Builder::targetTime)
      .Field("repeatRate", &Builder::repeatRate)
      .Field("intentInfo", &Builder::intentInfo)
      .Field("sound", &Builder::sound)
      .Field("visibleIcon", &Builder::visibleIcon)
      .Field("url", &Builder::url)
      .Field("backgroundName", &Builder::backgroundName)
      .Field("smallIconName", &Builder::smallIconName)
      .Field("styleName", &Builder::styleName);
}

Builder::Builder(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {
  EnsureId();
}

Builder& Builder::DelayMillis(std::int64_t delay) {
  targetTime = Time::WallMilliseconds() + delay;
  return *this;
}

Builder& Builder::TargetTime(std::int64_t localTime) {
  // Asked twice, since summer time may begin or end between the guess and the moment itself.
  const std::int64_t guess = localTime - Device::ZoneOffsetMilliseconds(localTime);
  targetTime = localTime - Device::ZoneOffsetMilliseconds(guess);
  return *this;
}

void Builder::EnsureId() {
  if (id == kNoId) id = Random::Int(50, 1500);
}

bool Builder::Build() {
  if (Store::GetInt(kObsoleteKey) != 1) {
    Store::Set(kObsoleteKey, 1);
    CancelObsoleteNotifications();
  }
  if (targetTime == 0) {
    Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return false;
  }
  EnsureId();
  const bool taken =
      CallNative("initNotification", 2, [&](NotificationPlugin& plugin) { plugin.InitNotification(ToJson(*this)); });
  if (Device::Profile().debugBuild) {
    Log::Info(
        "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\n"
        "Small Icon: {}\nIcon: {}\nTarget URL: {}",
        id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
  }
  return taken;
}
