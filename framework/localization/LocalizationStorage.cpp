/*
 * Keeps clips under lower-case names in two maps, one for the current language and one for clips
 * without any, and announces a language once its subclass has loaded it.
 */
#include "framework/localization/LocalizationStorage.h"

#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"

Language LocalizationStorage::GetLoadedLang() const {
  return IsLanguageReady() ? loaded_lang : Languages::DetectLanguage(false);
}

void LocalizationStorage::AddSound(const ClipRef& clip, bool multilanguage) {
  Clips& clips = multilanguage ? language_sounds : nonlanguage_sounds;
  if (clips.emplace(Utils::ToLower(clip->name()), clip).second) return;
  Utils::LogException(std::invalid_argument("there is one of that name already"),
                      fmt::format("{}Can't add sound [{}]", LocalizationManager::log_prefix, clip->name()));
}

// loaded_lang has to be set before the event, because a listener that calls
// LocalizationManager::GetLanguage must get the new language.
void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  loaded_lang = lang;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  LocalizationManager::OnLanguageLoaded().Invoke(lang);
}

ClipRef LocalizationStorage::Find(const Clips& clips, const std::string& name) {
  const auto found = clips.find(Utils::ToLower(name));
  return found != clips.end() ? found->second : nullptr;
}
