/*
 * Gives the mediator a last-page card in up to three stages: a cached one, a default one, and one
 * built from store data. Init ends at the cache when that is fresh or the device is offline;
 * otherwise it gives the default card and starts a chain of lookups, from the game's own account
 * to an application id and then to that application's details. The callbacks are static functions
 * and need no object kept alive between the stages. A failed lookup falls back on the cache,
 * however old it is.
 */
#include "framework/ads/LastPageAd.h"

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "framework/ads/AdsManager.h"
#include "framework/localization/Languages.h"
#include "framework/outreach/AccountInfo.h"
#include "framework/outreach/ApplicationInfoLoader.h"

namespace {

using Json = nlohmann::ordered_json;

// The saved time is found under this exact text, so changing the spelling would lose sight of the
// times already stored.
constexpr const char* kUpdateTimeKey = "LastPageAdTaregetUpdaeTime";
constexpr double kDaysFresh = 2;
// Reading and writing the cache both walk this table, so the keys cannot drift apart. A new field
// of the card is cached only once it has a row here.
constexpr std::pair<const char*, std::string LastPageCard::*> kCardFields[] = {
    {"headline", &LastPageCard::headline},
    {"adText", &LastPageCard::adText},
    {"destinationURL", &LastPageCard::destinationURL},
    {"imageURL", &LastPageCard::imageURL},
    {"iconURL", &LastPageCard::iconURL}};

std::string CachePath() { return Device::CacheFolder() + "/LastPageAdTargetInfo.json"; }
const DeviceProfile::Addresses& Addresses() { return Device::Profile().addresses; }

LastPageCard ReadCache() {
  // A missing file reads as an empty object and gives a card of empty fields. Text that is not
  // JSON makes the parser throw, which is why the caller wraps this in Utils::Try.
  const Json json = Json::parse(Device::Files().Read(CachePath()).value_or("{}"));
  LastPageCard card;
  for (const auto& [key, field] : kCardFields) card.*field = json.value(key, "");
  return card;
}

void WriteCache(const LastPageCard& card) {
  Json json;
  for (const auto& [key, field] : kCardFields) json[key] = card.*field;
  Device::Files().Write(CachePath(), json.dump());
}

// Uses the mediator without a test, so nothing here may run before there is one.
void Give(const LastPageCard& card) { AdsManager::current()->SetLastPage(card); }

LastPageCard DefaultCard() {
  return {.headline = "Tolbo Kids Games",
          .adText = "Educational and entertaining games for Kids",
          .destinationURL = Device::IsAndroid() ? Addresses().androidDeveloperPage : Addresses().iosDeveloperPage,
          .imageURL = Addresses().cardImage,
          .iconURL = Addresses().cardIcon};
}

void Warn(std::string_view reason) { AdsManager::LogWarning(fmt::format("Last Page Ad init failed: {}", reason)); }

void FallBackOnCache(std::string_view reason) {
  Warn(reason);
  LastPageAd::TryInitFromCache();
}

std::string AndroidLink(const ApplicationInfo& app) {
  // The referrer's value is a query of its own. Its equals signs and ampersands are written as %3D
  // and %26, since plain ones would split it into separate parameters of the store link.
  return fmt::format(
      "{}/store/apps/details?id={}&referrer=utm_source%3DVyxTargetAd%26utm_medium%3Dvyx_lastpage%26utm_campaign%3D{}",
      Addresses().androidStore, app.bundleId, Device::Profile().applicationId);
}

std::string IosLink(const ApplicationInfo& app) {
  std::string page = Addresses().iosStore + "/us/app/id" + app.trackId;
  if (app.bundleId.empty()) return page;
  // The store page travels as the link parameter, and the address before it has the track id set
  // between prefix and suffix. When the game's own details are unknown, a blank record stands in,
  // so the link is still built.
  return fmt::format("{}/?link={}&ibi={}&isi={}&utm_source=VyxTargetAd&utm_medium=vyx_lastpage&utm_campaign={}&efr=1",
                     Addresses().dynamicLinkPrefix + app.trackId + Addresses().dynamicLinkSuffix, page, app.bundleId,
                     app.trackId, ApplicationInfo::GetCurrent().value_or(ApplicationInfo()).trackId);
}

}  // namespace

void LastPageAd::Init() {
  const bool fresh = !Utils::HasTimePassed(kUpdateTimeKey, kDaysFresh, true);
  // Age counts only while online: a card saved three days ago is still used offline, but online it
  // is passed over and the lookups start. Without a usable cache, even a fresh time or a lost
  // connection leads on to the default card.
  if ((fresh || !Device::IsOnline()) && TryInitFromCache()) return;
  // Given before the lookups, so that the page is filled while they run and stays filled if they
  // fail.
  Give(DefaultCard());

  const std::optional<ApplicationInfo> own = ApplicationInfo::GetCurrent();
  if (!own) return Warn("AppStore info of current Application not found");
  if (own->accountId().empty()) return Warn("Acount ID for current Application not found");
  // No store address means there is nothing to look up; the default card stays, without a warning.
  if ((Device::IsAndroid() ? Addresses().androidStore : Addresses().iosStore).empty()) return;
  AccountInfo(Device::Profile().platform, &OnMostImportantAppLoaded).LoadMostImportantApp(own->accountId());
}

bool LastPageAd::TryInitFromCache() {
  LastPageCard card;
  Utils::Try("Read Last Page Ad Content from Cache", [&] { card = ReadCache(); });
  // One test covers a missing file, a failed read and a card without a link, since the card starts
  // out blank.
  if (card.destinationURL.empty()) return false;
  Give(card);
  AdsManager::Log("Last Page Ad init from cache");
  return true;
}

void LastPageAd::OnMostImportantAppLoaded(const std::string& appId) {
  if (appId.empty()) return FallBackOnCache("Target Application ID not found");
  const Language language = Languages::GetSystemLanguage();
  ApplicationInfoLoader loader(Device::Profile().platform, &OnApplicationInfoLoaded);
  // The id is a bundle ID on Android and a track ID on iOS. It goes into the field that
  // OnApplicationInfoLoaded demands on that platform and that the link is built from.
  if (Device::IsAndroid()) {
    loader.info.bundleId = appId;
    loader.LoadAppInfo(ApplicationInfoLoader::GetAndroidAppInfoURL(appId, language));
  } else {
    loader.info.trackId = appId;
    loader.LoadAppInfo(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(appId, language));
  }
}

void LastPageAd::OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& loaded) {
  if (!loaded) return FallBackOnCache("Target Application Info not loaded");
  ApplicationInfo app = *loaded;
  const bool android = Device::IsAndroid();
  if (android && app.bundleId.empty()) return FallBackOnCache("Target Application bundle ID is empty");
  if (!android && app.trackId.empty()) return FallBackOnCache("Target Application iTunes ID is empty");

  // Has to come before the card is filled, which copies the description.
  app.ShortenDescription();
  const LastPageCard card{.headline = app.name(),
                          .adText = app.description,
                          .destinationURL = android ? AndroidLink(app) : IosLink(app),
                          .imageURL = app.imageURL(),
                          .iconURL = app.iconURL()};
  Utils::SetCurrentTimeToPref(kUpdateTimeKey);
  Give(card);
  // Comes last and inside Try, so a failed write cannot keep the new card from the mediator.
  Utils::Try("Save Last Page Ad Content to cache", [&] { WriteCache(card); });
}
