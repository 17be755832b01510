#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Event.h"

/// The one pair of ears: what holds for all sound. While speech is heard, every other source makes room for it, by
/// its own `duckUnderSpeech`, so that a line always stands clear of what plays under it.
class Listener {
 public:
  static float Volume();
  static void SetVolume(float volume);
  /// While paused, sources keep their place and stay silent, unless they ignore it.
  static bool Paused();
  static void SetPaused(bool paused);

  static Event<const SoundClip&>& ClipStarted();

  /// Clips beneath this folder of the content are speech.
  static void SetSpeechFolder(std::string folder);

 private:
  friend class Engine;

  static void AdvanceSources();
  static void TellDevice(bool applicationPaused);
  /// How far the other sources have made room for speech, from 0 to 1; it moves on by one step.
  static float Duck();
};
