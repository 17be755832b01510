/*
 * Fetches one language's table and hands it to a callback. GetInstruction picks the source: the
 * resources if the identifier is no valid URL, otherwise the cache file and, failing that, a
 * download which then fills the cache. Each source goes through Parse, which leaves the table in
 * result_, and an empty result_ tells the callback that the load failed.
 */
#include "framework/localization/LoadableLangText.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Address.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "engine/device/Web.h"
#include "engine/resources/Resources.h"
#include "framework/localization/LocalizationManager.h"

namespace {

constexpr const char* cacheFolder = "/CachedText/";

bool IsSupported(TextFormat format) { return !LocalizationManager::FileExtension(format).empty(); }

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)),
      format_(format),
      onDone_(std::move(onDone)),
      targetLang_(targetLang) {
  if (!IsSupported(format)) Log::Error("LoadableLangText: are not supported text format {}", EnumName(format));
}

// The fraction of the current second: at 12.25 seconds it is 0.25, and it starts again from 0 at
// each full second.
float LoadableLangText::progress() const { return static_cast<float>(std::fmod(Time::Now(), 1)); }

// Only what follows the last slash names the file: "texts/English" with version 1.2 starts out as
// "English1.2.t". Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole string
// is used. Dots survive the replacement.
std::string LoadableLangText::GetCachePath(const std::string& url) {
  std::string name = url.substr(url.rfind('/') + 1) + Device::Profile().applicationVersion + ".t";
  std::ranges::replace_if(
      name,
      [](char letter) {
        return letter != '.' && !IsPlainName({&letter, 1});
      },
      '_');
  return Device::CacheFolder() + cacheFolder + name;
}

// The callback also runs after a failed load, which is what lets LocalizationManager turn to
// another language. An unsupported format is the exception: it ends here without a call.
Routine LoadableLangText::GetInstruction() {
  if (!IsSupported(format_)) co_return;
  if (!IsValidURL()) {
    LoadFromResources();
  } else if (!LoadFromCache()) {
    co_await Download();
  }
  onDone_(std::move(result_), targetLang_);
}

bool LoadableLangText::LoadFromResources() {
  const std::optional<std::string> text = Resources::Text(identifier());
  return text && Parse(*text, "LoadableLangText: could not read resources " + identifier() + "\n");
}

// A file that is empty or cannot be parsed is removed, and false sends GetInstruction on to the
// download, which can write a new one.
bool LoadableLangText::LoadFromCache() {
  constexpr const char* kReadError = "LoadableLangText: Read cache error:";
  const std::string path = GetCachePath(identifier());
  if (!Device::Files().Exists(path)) return false;
  std::string text;
  Utils::Try(kReadError, [&] { text = Device::Files().Read(path).value_or(""); });
  if (!text.empty() && Parse(text, kReadError)) return true;
  Utils::Try("LoadableLangText: Delete cache error:", [&] { Device::Files().Remove(path); });
  return false;
}

// The reply is cached only after it has been parsed, so a broken page is not kept for the next
// start. On failure result_ stays empty.
Routine LoadableLangText::Download() {
  const WebRequestRef request = Web::Get({.address = identifier() + LocalizationManager::FileExtension(format_)});
  while (!request->done()) co_await NextFrame();
  const WebReply& reply = request->reply();
  if (reply.failed() || reply.body.empty()) co_return;
  if (!Parse(reply.body, "LoadableLangText: could not read download " + identifier() + "\n")) co_return;
  Utils::Try("LoadableLangText: Write cache error:",
             [&] { Device::Files().Write(GetCachePath(identifier()), reply.body); });
}

bool LoadableLangText::Parse(const std::string& content, const std::string& prefix) {
  Utils::Try(prefix, [&] { result_ = LocalizationText::TryParse(content, format_, EnumName(targetLang_)); });
  return result_.has_value();
}
