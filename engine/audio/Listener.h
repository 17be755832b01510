#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Event.h"

/// The one pair of ears: what holds for all sound.
class Listener {
 public:
  static float Volume();
  static void SetVolume(float volume);
  /// While paused, sources keep their place and stay silent, unless they ignore it.
  static bool Paused();
  static void SetPaused(bool paused);

  static Event<const SoundClip&>& ClipStarted();

 private:
  friend class Engine;

  static void AdvanceSources();
  static void TellDevice(bool applicationPaused);
};
