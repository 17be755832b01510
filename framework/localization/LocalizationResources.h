#pragma once

#include "framework/localization/LocalizationStorage.h"

/// The clips that ship with the game, beneath `content/resources/Sounds/`.
class LocalizationResources : public LocalizationStorage {
 public:
  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Language required_lang) override;

 private:
  void InitLanguageSounds(Language lang);
};
