#include "framework/outreach/ApplicationInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Service.h"
#include "engine/device/Address.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "engine/resources/Resources.h"
#include "framework/core/Utils.h"
#include "framework/outreach/Characters.h"

namespace {

struct OwnRecord {
  std::optional<ApplicationInfo> current;
};

/// The lookup service writes its ids as numbers.
std::string TextOf(const nlohmann::json& record, const char* key) {
  const nlohmann::json value = record.value(key, nlohmann::json());
  if (value.is_null()) return "";
  return value.is_number() ? value.dump() : value.get<std::string>();
}

std::optional<ApplicationInfo> FromJsonIfAny(const std::optional<std::string>& json) {
  return json && !json->empty() ? std::optional(ApplicationInfo::FromJson(*json)) : std::nullopt;
}

}  // namespace

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
  std::optional<ApplicationInfo>& current = Service<OwnRecord>().current;
  if (current) return current;
  Utils::Try("Read AppStore Info from Cache",
             [&] { current = FromJsonIfAny(Device::Files().Read(Device::CacheFolder() + "/AppStoreInfo.json")); });
  if (!current) current = GetCurrentFromResources(Device::Profile().platform);
  return current;
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(PlatformKind platform) {
  if (platform != PlatformKind::Android && platform != PlatformKind::Ios) return std::nullopt;
  const char* resource = platform == PlatformKind::Android ? "AndroidAppStoreInfo" : "iOSAppStoreInfo";
  std::optional<ApplicationInfo> info;
  Utils::Try("Read AppStore Info from Resources", [&] { info = FromJsonIfAny(Resources::Text(resource)); });
  return info;
}

ApplicationInfo ApplicationInfo::FromJson(std::string_view json) {
  const nlohmann::json record = nlohmann::json::parse(json);
  ApplicationInfo info{.artworkUrl100 = TextOf(record, "artworkUrl100"),
                       .ipadScreenshotUrls = record.value("ipadScreenshotUrls", std::vector<std::string>()),
                       .trackName = TextOf(record, "trackName"),
                       .description = TextOf(record, "description"),
                       .trackId = TextOf(record, "trackId"),
                       .artistId = TextOf(record, "artistId"),
                       .version = TextOf(record, "version"),
                       .bundleId = TextOf(record, "bundleId")};
  const bool trusted =
      (info.trackId.empty() || IsDigits(info.trackId)) && (info.bundleId.empty() || IsPlainName(info.bundleId));
  if (!trusted) info.trackId = info.bundleId = "";
  return info;
}

void ApplicationInfo::ShortenDescription() {
  if (IsLongerThan(description, 100)) description = std::string(FirstCharacters(description, 95)) + "...";
}
