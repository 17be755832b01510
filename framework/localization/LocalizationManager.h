#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/SafeEvent.h"
#include "framework/localization/LocalizationStorage.h"
#include "framework/localization/LocalizationText.h"

/// The clips and texts of the current language.
class LocalizationManager {
 public:
  static constexpr const char* log_prefix = "LocalizationManager: ";

  /// Loads `target`, or the detected language.
  static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
  static Language GetLanguage();
  /// Does nothing before `Initialize`.
  static void SetLanguage(Language lang);
  static SafeEvent<Language>& OnLanguageLoaded();

  /// The current language's clip, or else the one without a language. One that is not there is reported.
  static ClipRef GetSound(const std::string& name);
  static void AddSound(const ClipRef& clip, bool multilanguage);

  static std::string GetString(const std::string& key, const std::string& defValue = LocalizationText::empty);
  /// `None` until a table has been loaded.
  static Language loaded_text_lang();
  /// Starts loading a language's table. If that fails, the main language's takes its place.
  static void InitLanguageText(Language lang);
  static std::string FileExtension(TextFormat format);

 private:
  static void ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang);
};
