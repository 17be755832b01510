/*
 * Chooses each text by the language set at the moment of the call, so a string kept by the caller
 * does not follow a later change of language. Languages without a text of their own get the
 * English one.
 */
#include "framework/core/ServiceTexts.h"

#include <fmt/core.h>

#include "framework/localization/Languages.h"

std::string ServiceTexts::Pick(const char* russian, const char* other) {
  return Languages::GetLanguage() == Language::Russian ? russian : other;
}

std::string ServiceTexts::PleaseWait() {
  static constexpr std::pair<Language, const char*> kTexts[] = {
      {Language::Arabic, "ارجوك انتظر"},
      {Language::Chinese, "请耐心等待"},
      {Language::French, "S'il vous plaît, attendez"},
      {Language::German, "Warten Sie mal"},
      {Language::Italian, "Attendere prego"},
      {Language::Polish, "Proszę czekać"},
      {Language::Portuguese, "Por favor aguarde"},
      {Language::Russian, "Пожалуйста, подождите"},
      {Language::Spanish, "Por favor espera"},
  };
  // The list need not name every language: one that is not found falls through to the English text
  // below.
  for (const auto& [language, text] : kTexts) {
    if (language == Languages::GetLanguage()) return text;
  }
  return "Please wait";
}

std::string ServiceTexts::CannotSave(const std::string& reason) {
  // The reason is inserted as it comes, untranslated. Being an argument and not part of the
  // format, it may contain braces.
  switch (Languages::GetLanguage()) {
    case Language::Russian:
      return fmt::format("Игра не может сохранить успехи: {}. Она пробует снова.", reason);
    case Language::Polish:
      return fmt::format("Gra nie może zapisać postępów: {}. Próbuje dalej.", reason);
    default:
      return fmt::format("The game cannot save its progress: {}. It keeps trying.", reason);
  }
}
