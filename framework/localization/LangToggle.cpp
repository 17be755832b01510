/*
 * Offers one language as a toggle: it hides when the game lacks that language, starts on if it is
 * current, and sets it when switched on.
 */
#include "framework/localization/LangToggle.h"

#include "framework/localization/Languages.h"

REGISTER_COMPONENT(LangToggle);

void LangToggle::OnCreate() {
  if (!Languages::IsAvailable(lang)) return object().SetActive(false);
  ToggleButton::OnCreate();
}

void LangToggle::OnStart() {
  if (lang == Languages::GetLanguage()) SetToggle(true);
}

void LangToggle::OnValueChanged(bool param) {
  if (param && initialized_) Languages::SetLanguage(lang);
}
