/*
 * Fills the storage with clips from the game's resources. Those without a language are added once,
 * on construction, and stay; those of a language are replaced whenever another is loaded. Both
 * InitLanguage methods settle on a language and leave the loading to InitLanguageSounds.
 */
#include "framework/localization/LocalizationResources.h"

#include "engine/audio/Listener.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"

namespace {

constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
constexpr const char* nonlanguage_path = "Sounds/NonLanguage";

}  // namespace

LocalizationResources::LocalizationResources() {
  Listener::SetSpeechFolder(Resources::kFolder + std::string(multilanguage_path));
  for (const ClipRef& clip : Resources::Clips(nonlanguage_path)) AddSound(clip, false);
}

void LocalizationResources::InitLanguage() {
  const Language stored = Languages::DetectLanguage();
  if (Languages::IsAvailable(stored)) return InitLanguageSounds(stored);
  // A child who cannot read could never find the way back from a language without voices or texts.
  Log::Warning("{}The stored language {} is not one that the game speaks, so it is chosen again",
               LocalizationManager::log_prefix, EnumName(stored));
  // Without this, DetectLanguage would return the same stored number again.
  Store::Delete(Languages::settings_lang_pref);
  InitLanguageSounds(Languages::DetectLanguage());
}

// Asking for the loaded language reloads and saves nothing. An unavailable one is logged, and the
// current one stays.
void LocalizationResources::InitLanguage(Language required_lang) {
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
  Log::Error("{}Language are not available for project {}", LocalizationManager::log_prefix, EnumName(required_lang));
}

void LocalizationResources::InitLanguageSounds(Language lang) {
  if (Device::Profile().debugBuild) {
    Log::Info("{}Initialization localization resources for {}", LocalizationManager::log_prefix, EnumName(lang));
  }
  // AddSound keeps the first clip of a name, so leftovers would win over the new language's clips.
  language_sounds.clear();
  for (const ClipRef& clip : Resources::Clips(multilanguage_path + EnumName(lang))) AddSound(clip, true);
  SetReadyLanguage(lang, true);
}
