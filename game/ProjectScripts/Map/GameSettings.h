#pragma once

#include "engine/core/Event.h"
#include "framework/core/Language.h"
#include "framework/core/PlainEvent.h"

/// The player's choices of sound, vibration and language. Every change is saved.
class GameSettings {
 public:
  /// There is nothing to prepare: each service reads its own settings at first use.
  static void StartConfigurations() {}

  // Sound and music share one switch, which mutes the voices too.
  static bool IsSoundsEnabled();
  static bool IsMusicEnabled() { return IsSoundsEnabled(); }
  static void EnableSounds(bool enabled);
  static void EnableMusic(bool enabled) { EnableSounds(enabled); }
  static Event<bool>& OnSoundsEnabled();
  static Event<bool>& OnMusicEnabled() { return OnSoundsEnabled(); }

  static float GetSoundsVol();
  static void SetSoundsVol(float volume);
  static float GetMusicVol();
  static void SetMusicVol(float volume);
  static PlainEvent<float>& OnSoundsVolumeChanged();
  static PlainEvent<float>& OnMusicVolumeChanged();

  static bool IsVibroEnabled();
  static void EnableVibro(bool enabled);
  static PlainEvent<bool>& OnVibroEnabled();

  /// A `Language` as a number.
  static int GetCurrentLang();
  static void SetCurrentLang(Language language);
};
