#pragma once

#include <string>
#include <vector>

#include "game/toolkit/Karvel/SoundTrack.h"

/// Effects and loops from the characters' clip list, by a part of the clip's name. As a component, it ends all loops
/// when it is disabled.
class SFX : public Component {
 public:
  static void Play(const std::string& clipName, float volume);
  /// One of them at random, known from then on by the clip's whole name.
  static void Play(const std::vector<std::string>& clipNames, float volume);
  /// Unless it is looping already.
  static void PlayLoop(const std::string& clipName, float volume);
  static void StopSingle(const std::string& clipName);
  static void StopLoop(const std::string& clipName);
  static bool IsSFXPlayingNow(const std::string& clipName);

  static Event<SoundTrack&>& OnSFXStarted();
  static Event<SoundTrack&>& OnSFXFinished();

 private:
  void OnDisable() override;
};
