#include "framework/outreach/ApplicationInfoLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "framework/core/Utils.h"
#include "framework/outreach/StorePage.h"

namespace {

using Result = ApplicationInfoLoader::Result;

struct LanguageCodes {
  Language language;
  const char *android, *ios;
};

/// The iOS service goes by country.
constexpr LanguageCodes kLanguageCodes[] = {
    {Language::Arabic, "ar", "bh"},    {Language::Chinese, "zh", "hk"},  {Language::Czech, "cs", "cz"},
    {Language::Danish, "da", "dk"},    {Language::Dutch, "nl", "nl"},    {Language::Finnish, "fi", "fi"},
    {Language::French, "fr", "fr"},    {Language::German, "de", "de"},   {Language::Greek, "el", "gr"},
    {Language::Italian, "it", "it"},   {Language::Japanese, "ja", "jp"}, {Language::Korean, "ko", "kr"},
    {Language::Norwegian, "no", "no"}, {Language::Polish, "pl", "pl"},   {Language::Portuguese, "pt", "pt"},
    {Language::Romanian, "ro", "ro"},  {Language::Russian, "ru", "ru"},  {Language::Spanish, "es", "es"},
    {Language::Swedish, "sv", "se"},   {Language::Thai, "th", "th"},     {Language::Turkish, "tr", "tr"}};

ApplicationInfo ReadAndroidFields(StorePage page, ApplicationInfo info) {
  page.Expect("<img src=\"");
  info.artworkUrl100 = page.Before("\"");
  if (page.Skip("itemprop=\"name\">")) {
    page.Expect(">");
    info.trackName = Utils::UnencodeHtml(page.Before("<"));
  }
  if (page.Skip("href=\"/store/apps/dev")) info.artistId = "store/apps/dev" + page.Before("\"");
  if (StorePage picture = page; picture.Skip("data-screenshot-item-index=") && picture.Skip("srcset=\"")) {
    page = picture;
    const std::string sources = page.Before("\"");
    info.SetImageURL(sources.substr(0, sources.find(' ')));
  }
  if (page.Skip("<meta itemprop=\"description\" ")) {
    page.Expect("content=\"");
    info.description = page.Before("\">");
    info.ShortenDescription();
  }
  if (page.Skip(">Current Version<") && page.Skip(".")) {
    page.Back(2);  // To the digit before the dot.
    info.version = page.Before("<");
  }
  return info;
}

Result ReadAndroidPage(std::string_view bytes, const ApplicationInfo& preset) {
  try {
    const StorePage page(bytes, {.whenLongerThan = 350'000, .skipFirst = 220'000, .skipLast = 30'000});
    bytes = page.text();
    return ReadAndroidFields(page, preset);
  } catch (const StorePage::Malformed&) {
    Log::Warning("Parse wrong Applciation page");
    Utils::Try("Keep the wrong page",
               [&] { Device::Files().Write(Device::CacheFolder() + "/LastPageAdContent.data", bytes); });
    return std::nullopt;
  }
}

Result ReadIosLookup(std::string_view bytes) {
  // No answer of the service nests deeply, and copying or printing one that does would overflow the stack.
  const auto shallow = [](int depth, auto, const auto&) { return depth < 8; };
  try {
    const nlohmann::json results = nlohmann::json::parse(bytes, shallow).value("results", nlohmann::json::array());
    if (!results.empty()) return ApplicationInfo::FromJson(results.at(0).dump());
    Log::Error("AppiOSLookup is empty");
  } catch (const nlohmann::json::exception& failure) {
    Log::Warning("Load Application Page error:{}", failure.what());
  }
  return std::nullopt;
}

}  // namespace

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, Language language) {
  return fmt::format("{}/store/apps/details?id={}&hl={}", Device::Profile().addresses.androidStore, appId,
                     GetLanguageISO2(language, PlatformKind::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language language) {
  return fmt::format("{}/{}/lookup?id={}", Device::Profile().addresses.iosLookup,
                     GetLanguageISO2(language, PlatformKind::Ios), iTunesId);
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language language, PlatformKind platform) {
  const auto* found = std::ranges::find(kLanguageCodes, language, &LanguageCodes::language);
  const LanguageCodes codes = found != std::end(kLanguageCodes) ? *found : LanguageCodes{language, "en", "us"};
  return platform == PlatformKind::Android ? codes.android : codes.ios;
}

WebRequestRef ApplicationInfoLoader::LoadAppInfo(const std::string& url) const {
  return StorePage::Fetch(url, [*this](const WebReply& reply) { OnReply(reply); });
}

void ApplicationInfoLoader::OnReply(const WebReply& reply) const {
  if (reply.failed()) {
    Log::Warning("Load Application Page error:{}", reply.error);
    onLoaded_(std::nullopt);
  } else if (reply.body.empty()) {
    Log::Error("Application info loaded empty data");
  } else {
    onLoaded_(platform_ == PlatformKind::Android ? ReadAndroidPage(reply.body, info) : ReadIosLookup(reply.body));
  }
}
