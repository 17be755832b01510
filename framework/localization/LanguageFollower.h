#pragma once

#include "engine/scene/Object.h"
#include "framework/localization/LocalizationManager.h"

/// Base of what shows something of the current language, and follows its changes while enabled.
class LanguageFollower : public Component {
 protected:
  virtual void Refresh(Language lang) = 0;

 private:
  void OnEnable() override {
    Refresh(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded().Add({this, &LanguageFollower::Refresh});
  }
  void OnDisable() override { LocalizationManager::OnLanguageLoaded().Remove({this, &LanguageFollower::Refresh}); }
};
