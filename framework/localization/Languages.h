#pragma once

#include <string>
#include <vector>

#include "framework/core/Language.h"
#include "framework/core/SafeEvent.h"

/// The current language, and the rules by which it is chosen.
class Languages {
 public:
  using Language = ::Language;

  static constexpr const char* settings_lang_pref = "CurrentLanguage";

  static Language GetLanguage();
  static std::string GetLanguageName() { return EnumName(GetLanguage()); }
  static void SetLanguage(Language lang);
  /// Does nothing unless an available language is spelt exactly so.
  static void SetLanguageByName(const std::string& lname);
  static SafeEvent<Language>& OnLangChange();
  static void SaveSetting(Language lang);

  static const std::vector<Language>& available_languages();
  static bool IsAvailable(Language lang);
  /// The one to fall back on.
  static Language GetMainLanguage();
  /// The available language after the current one, going round.
  static Language GetNextLanguage();
  /// -1 unless the language's files ship with the game.
  static int IndexOfLocalStorage(Language lang);
  static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

  /// The stored choice, or else the device's language. With `checkAvailable`, that gives way to one that the game has.
  static Language DetectLanguage(bool checkAvailable = true);
  /// The language that speakers of `target` are likely to understand.
  static Language GetOverrideLanguage(Language target);
  static Language GetSystemLanguage();
  static std::string GetOSLanguage();
  static bool IsMuslim();
};
