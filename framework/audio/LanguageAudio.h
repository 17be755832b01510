#pragma once

#include "framework/localization/LocalizationManager.h"

/// Finds a clip without setting the groups of sounds up.
class LanguageAudio {
 public:
  static ClipRef GetSoundByName(const std::string& name) { return LocalizationManager::GetSound(name); }
};
