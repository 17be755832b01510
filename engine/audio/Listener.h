#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Event.h"

class AudioSource;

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
  static bool IsSpeech(const SoundClip& clip);

 private:
  friend class Engine;
  friend class AudioSource;

  /// A source that stops or jumps while it is heard fades out where it was, so that it ends without a click.
  static void RingOut(AudioSource& source);

  static void AdvanceSources();
  static void TellDevice(bool applicationPaused);
  /// How far the other sources have made room for speech, from 0 to 1; it moves on by one step.
  static float Duck();
};
