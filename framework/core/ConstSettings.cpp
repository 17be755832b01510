/*
 * Works out the game's identifier in its store, builds links to store pages with optional campaign
 * tags, and turns a version text into a number. `GetApplicationMarketURL` chains the first steps:
 * the alias goes to `GetUTMLink`, which gets the plain page from `GetMarketURL` and adds the tags.
 * An empty string means that there is no link.
 */
#include "framework/core/ConstSettings.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/outreach/ApplicationInfo.h"

namespace {

// The lead is dropped along with an empty value, so no parameter without a value gets into a link.
std::string Optional(const std::string& lead, const std::string& value) { return value.empty() ? "" : lead + value; }

}  // namespace

std::string ConstSettings::GetApplicationAlias(PlatformKind platform) {
  const std::string& identifier = Device::Profile().applicationId;
  if (platform != PlatformKind::Ios) return identifier;
  const std::optional<ApplicationInfo> info = ApplicationInfo::GetCurrent();
  // The store information counts only if it is for this very application. Otherwise the alias is
  // empty, and `GetMarketURL` answers it with an error and no link.
  return info && info->bundleId == identifier ? info->trackId : "";
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
  if (!HasStore()) return {};
  if (app_alias.size() < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  const DeviceProfile::Addresses& addresses = Device::Profile().addresses;
  return Device::IsIos() ? addresses.iosStore + "/us/app/id" + app_alias : addresses.androidMarketLink + app_alias;
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName) {
  std::string page = GetMarketURL(app_alias);
  // Without a source the other tags are dropped too, and the plain page is returned.
  if (page.empty() || utm_source.empty()) return page;
  if (Device::IsAndroid()) {
    // The tags are all part of the one `referrer` value, so their `=` and `&` are written as `%3D`
    // and `%26`. With source "a" and medium "b" the end reads
    // `&referrer=utm_source%3Da%26utm_medium%3Db`. Bare signs would split it into separate
    // parameters.
    return page + "&referrer=utm_source%3D" + utm_source + Optional("%26utm_medium%3D", utm_medium) +
           Optional("%26utm_campaign%3D", utm_campaign);
  }
  const DeviceProfile::Addresses& addresses = Device::Profile().addresses;
  std::string link = addresses.dynamicLinkPrefix + app_alias + addresses.dynamicLinkSuffix + "/?link=" + page;
  if (!bundleName.empty()) link += "&ibi=" + bundleName + "&isi=" + app_alias;
  return link + "&utm_source=" + utm_source + Optional("&utm_medium=", utm_medium) +
         Optional("&utm_campaign=", utm_campaign) + "&efr=1";
}

std::string ConstSettings::GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  return GetUTMLink(alias, "OpenSelf", "vyx_referral", "", alias);
}

unsigned ConstSettings::GetVersionNumber(std::string version_str) {
  // Only the digits remain, so "7.4.2" becomes 742. The parameter is a copy, and the caller's text
  // isn't changed.
  std::erase_if(version_str, [](char letter) { return letter < '0' || letter > '9'; });
  unsigned number = 1;
  // On failure `from_chars` leaves `number` as it was, so a text without digits, or with too many
  // for `unsigned`, gives 1.
  std::from_chars(version_str.data(), version_str.data() + version_str.size(), number);
  return number;
}
