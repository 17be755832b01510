#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

/// One sound of an `FXSoundPlayer`, on a source of its own.
struct SoundData {
  SoundData(ClipRef clip, Object& parent, float volume);

  Handle<AudioSource> GetAudioSource() const { return audioSource; }
  const ClipRef& GetAudioClip() const { return audioSource->clip(); }
  bool GetIsStop() const { return isStop; }
  void SetIsStop(bool stop) { isStop = stop; }

  Handle<AudioSource> audioSource;
  bool isStop = false;  ///< Ends the repeats of `PlayWithDelay`.
};

/// A set of sounds that are played by index or by name. They belong to no group: of the group FX they only take over
/// whether it is muted when the player is created.
class FXSoundPlayer : public Component {
 public:
  static void Describe(Schema<FXSoundPlayer>& schema);

  void PlaySound(int index, bool isLoop);
  void PlaySound(const std::string& name, bool isLoop);
  /// Plays it again and again, with `delay` seconds in between, until it is stopped.
  void PlayWithDelay(int index, float delay);
  void StopSound(int index);
  void StopSound(const std::string& name) { StopSound(IndexOf(name)); }
  void SetPause(bool isPause);
  void SetVolumeLevel(int index, float value) { playerPool.at(index).audioSource->volume = value; }

  float volume = 1;
  std::vector<std::string> nameOfAudioRes;

 private:
  void OnCreate() override;

  int IndexOf(const std::string& name) const;
  bool Has(int index) const;
  Routine Repeat(int index, float delay);

  std::vector<SoundData> playerPool;
};
