/*
 * Decides which language the game should use and passes changes of it on to LocalizationManager,
 * which knows the one that is loaded. The choice falls in steps: the stored number, the device's
 * language, a related language, then the main one. SetLanguage itself stores nothing; SaveSetting
 * does that, and LocalizationStorage calls it when a language is ready.
 */
#include "framework/localization/Languages.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VyxSettings.h"
#include "framework/localization/LocalizationManager.h"

STORED_ENUM(Languages::settings_lang_pref, Language);

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }
SafeEvent<Language>& Languages::OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }

void Languages::SetLanguage(Language lang) {
  if (Device::Profile().debugBuild) Log::Info("Languages: SetLanguage to {}", EnumName(lang));
  LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(const std::string& lname) {
  const auto found = std::ranges::find(available_languages(), lname, &EnumName<Language>);
  if (found != available_languages().end()) SetLanguage(*found);
}

// The enumerator's number is stored, so renumbering Language would change the choice that players
// have saved. DetectLanguage reads 0 as no choice.
void Languages::SaveSetting(Language lang) {
  Store::Set(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

const std::vector<Language>& Languages::available_languages() { return VyxSettings::settings().available_languages; }
bool Languages::IsAvailable(Language lang) { return std::ranges::count(available_languages(), lang) > 0; }

// An empty list counts as English, which also keeps front() from being called on it.
Language Languages::GetMainLanguage() {
  const bool english = available_languages().empty() || IsAvailable(Language::English);
  return english ? Language::English : available_languages().front();
}

// With three languages, the second leads to the third and the third to the first. A current
// language outside the list, or an empty list, leaves it as it is.
Language Languages::GetNextLanguage() {
  const std::vector<Language>& all = available_languages();
  const auto current = std::ranges::find(all, GetLanguage());
  if (current == all.end()) return GetLanguage();
  return current + 1 == all.end() ? all.front() : current[1];
}

int Languages::IndexOfLocalStorage(Language lang) {
  const std::vector<Language>& local = VyxSettings::settings().localized_local_storage;
  const auto found = std::ranges::find(local, lang);
  return lang == Language::None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

// A stored choice is returned unchecked, even with `checkAvailable`, so the caller has to test it.
// Without one, a Ukrainian device gets Russian if the game has that, else English, or the first in
// the list if English is missing too.
Language Languages::DetectLanguage(bool checkAvailable) {
  if (const int stored = Store::GetInt(settings_lang_pref); stored != 0) return static_cast<Language>(stored);
  const Language own = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(own)) return own;
  const Language related = GetOverrideLanguage(own);
  return IsAvailable(related) ? related : GetMainLanguage();
}

Language Languages::GetOverrideLanguage(Language target) {
  if (target == Language::Belarusian || target == Language::Ukrainian) return Language::Russian;
  return target == Language::Catalan ? Language::Spanish : target;
}

Language Languages::GetSystemLanguage() {
  if (Device::Profile().debugBuild) Log::Info("Device language is {}", GetOSLanguage());
  return Utils::ToEnum(GetOSLanguage(), Language::English);
}

std::string Languages::GetOSLanguage() { return Device::Profile().language; }

bool Languages::IsMuslim() {
  constexpr std::array kNames{"Kazakh", "Albanian", "Kyrgyz", "Sinhala", "Turkish", "Indonesian", "Arabic", "Bengali"};
  return std::ranges::count(kNames, GetOSLanguage()) > 0;
}
