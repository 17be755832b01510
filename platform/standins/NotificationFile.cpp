/*
 * Keeps the scheduled notifications in a JSON file and nothing in memory: each call loads the
 * whole list, and a call that changes it writes the whole list back. Nothing here delivers a
 * notification.
 */
#include "platform/standins/NotificationFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Path() { return Device::DataFolder() + "/notifications.json"; }

std::vector<Json> Load() {
  // A missing file counts as an empty list. Broken text does not throw here but gives a value that
  // is no array, and so takes the path below.
  const Json saved = Json::parse(Device::Files().Read(Path()).value_or("[]"), nullptr, false);
  if (saved.is_array()) return saved.get<std::vector<Json>>();
  Log::Warning("{} is damaged and is set aside.", Path());
  // Moved away, as the next save would otherwise write over it.
  Device::Files().Rename(Path(), Path() + ".damaged");
  return {};
}

void Save(const std::vector<Json>& notifications) { Device::Files().Write(Path(), Json(notifications).dump(2) + '\n'); }

}  // namespace

void NotificationFile::InitNotification(const std::string& json) {
  // Broken text throws here, before the saved list is touched.
  const Json added = Json::parse(json);
  std::vector<Json> notifications = Load();
  // An id stands in the list once: scheduling it again replaces the earlier entry and moves it to
  // the end.
  std::erase_if(notifications, [&](const Json& saved) { return saved.at("id") == added.at("id"); });
  notifications.push_back(added);
  Save(notifications);
}

void NotificationFile::CancelObsoleteNotifications() {
  std::vector<Json> notifications = Load();
  const auto over = [](const Json& saved) {
    return saved.at("repeatRate") == 0 && saved.at("targetTime") < Time::WallMilliseconds();
  };
  // The file is written only if something was dropped.
  if (std::erase_if(notifications, over) > 0) Save(notifications);
}

std::string NotificationFile::GetAllSavedNotificationsString() {
  std::string text;
  for (const Json& saved : Load()) {
    text += fmt::format("{}{}: {} | {} at {}", text.empty() ? "" : "\n", saved.at("id").get<int>(),
                        saved.at("title").get<std::string>(), saved.at("message").get<std::string>(),
                        saved.at("targetTime").get<std::int64_t>());
  }
  return text;
}
