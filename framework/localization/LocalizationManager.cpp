/*
 * Gives the game one static entry to the sounds and texts of its language. Sounds come from the
 * LocalizationStorage handed to Initialize, which also loads languages and knows the current one.
 * Texts travel separately: InitLanguageText starts a LoadableLangText, and ResultLoadTextHandler
 * later puts its table into the shared state, where GetString looks. Until the storage or the
 * table is there, calls return defaults or log an error.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/core/VyxSettings.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LoadableLangText.h"

namespace {

// The storage is null until Initialize, and the table is empty until a load succeeds. The table
// may be in another language than the storage, because it arrives later or is the main language's.
struct LocalizationState {
  std::unique_ptr<LocalizationStorage> storage;
  std::optional<LocalizationText> localization_text;
  SafeEvent<Language> languageLoaded;
};

LocalizationState& State() { return Service<LocalizationState>(); }

void LogTooEarly(std::string_view attempt, std::string_view name) {
  Log::Error(
      "{}You try to {} [{}] early. Resources are still being analyzed. Everything should be ready during the "
      "transition from the initialization scene.",
      LocalizationManager::log_prefix, attempt, name);
}

}  // namespace

// The storage is put into the state before it loads anything, because loading ends by invoking the
// listeners, and these may already ask for the language or a sound.
void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
  LocalizationStorage& storage = *(State().storage = std::move(storage_handler));
  target == Language::None ? storage.InitLanguage() : storage.InitLanguage(target);
}

// Before Initialize this is a guess from the stored choice or the device, and it may be a language
// that the game lacks.
Language LocalizationManager::GetLanguage() {
  return State().storage ? State().storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language lang) {
  if (State().storage) State().storage->InitLanguage(lang);
}

SafeEvent<Language>& LocalizationManager::OnLanguageLoaded() { return State().languageLoaded; }

// The language's own clip goes first, so it hides a clip of the same name without a language. If
// no clips without a language are held, a miss skips the error but still goes to Log::Missing.
ClipRef LocalizationManager::GetSound(const std::string& name) {
  const auto& storage = State().storage;
  if (!storage) {
    LogTooEarly("get the AudioClip", name);
    return nullptr;
  }
  if (ClipRef clip = storage->TryGetSoundLang(name)) return clip;
  if (ClipRef clip = storage->TryGetSoundNonLang(name)) return clip;
  if (storage->HasNonLangSounds()) Log::Error("{}Sound [{}] not found!", log_prefix, name);
  Log::Missing("sound {}", name);
  return nullptr;
}

void LocalizationManager::AddSound(const ClipRef& clip, bool multilanguage) {
  if (!clip) return Log::Error("{}You try to add the NULL AudioClip", log_prefix);
  if (!State().storage) return LogTooEarly("add the AudioClip", clip->name());
  State().storage->AddSound(clip, multilanguage);
}

// Without a table the default is returned. With the format `none` no table is ever due, so that is
// not reported as too early.
std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
  if (const auto& table = State().localization_text) return table->Get(key, defValue);
  if (VyxSettings::settings().locale_text_format != TextFormat::none) LogTooEarly("get the string", key);
  return defValue;
}

Language LocalizationManager::loaded_text_lang() {
  return State().localization_text ? State().localization_text->loaded_lang : Language::None;
}

// Returns before the table is there. An earlier table stays in use until the handler replaces it,
// and a table that is already loaded is not fetched again.
void LocalizationManager::InitLanguageText(Language lang) {
  const VyxSettingsData& settings = VyxSettings::settings();
  if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
  std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format, &ResultLoadTextHandler,
                                     lang)
      ->LoadOnZeroScene();
}

// If French fails and English is the main language, English is tried next; if English fails too,
// the attempts end there, as the main language is not retried. The table is marked with the
// language it was really loaded for, since parsing leaves that at None.
void LocalizationManager::ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang) {
  if (result) {
    result->loaded_lang = lang;
    State().localization_text = std::move(result);
    return;
  }
  Log::Warning("{}Text file for {} not found !", log_prefix, EnumName(lang));
  if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
}

// An empty result means that LoadableLangText refuses the format, which holds for `none` and
// `Obsolete`.
std::string LocalizationManager::FileExtension(TextFormat format) {
  if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
  return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot ? ".xml" : "";
}
