#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/SoundClip.h"
#include "framework/core/Language.h"

/// Holds the clips of one language and those that have none. Their names ignore case.
class LocalizationStorage {
 public:
  virtual ~LocalizationStorage() = default;

  /// Loads the detected language.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;

  Language GetLoadedLang() const;
  bool IsLanguageReady() const { return loaded_lang != Language::None; }

  ClipRef TryGetSoundLang(const std::string& name) const { return Find(language_sounds, name); }
  ClipRef TryGetSoundNonLang(const std::string& name) const { return Find(nonlanguage_sounds, name); }
  bool HasNonLangSounds() const { return !nonlanguage_sounds.empty(); }
  /// A second clip of one name is refused and logged.
  void AddSound(const ClipRef& clip, bool multilanguage);

 protected:
  using Clips = std::unordered_map<std::string, ClipRef>;

  /// Makes `lang` the current language, once its clips are there.
  void SetReadyLanguage(Language lang, bool save);

  Clips language_sounds, nonlanguage_sounds;
  Language loaded_lang = Language::None;

 private:
  static ClipRef Find(const Clips& clips, const std::string& name);
};
