#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/audio/PlayingSound.h"
#include "framework/core/AudioGroupSettings.h"
#include "framework/core/PlainEvent.h"
#include "framework/core/SafeEvent.h"

/// One group of sounds, with its volume, its mute and a pool of sources that outlives the scenes.
class AudioStreamContainer {
 public:
  /// Lets sounds that play elsewhere be counted in: takes a clip's name (empty for all) and the count so far.
  using CounterCallback = Callback<const std::string&, int&>;

  AudioStreamContainer(AudioGroupSettings group_settings, std::string name);

  const std::string& name() const { return stream_type_name_; }
  bool IsMusicLike() const { return group_settings_.isMusicLike; }
  bool Solo() const { return group_settings_.isSoloGroup; }

  float Volume() const { return volume_; }
  void SetVolume(float volume, bool save_prefs = false);
  float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }
  bool IsMuted() const { return mute_; }
  void Mute(bool param, bool save_prefs = false);
  /// Whether the pitch follows the game's time scale.
  bool HandleTimeScale() const { return handle_time_scale_; }
  void SetHandleTimeScale(bool handle);

  /// Answers how many sounds had that name, also anywhere in a sequence.
  int StopSound(const std::string& snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  /// Also the lines that are being said: for a change of scene, which has waited for them as long as it may.
  void CutSounds(float fade_duration);
  bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false) const;
  /// The moment, in unscaled seconds, by which the lines of the group will have been said.
  double SpeechEnds() const;
  /// The first sound that has that name anywhere in it; or only one begun in this very frame.
  PlayingSound GetPlaying(const std::string& snd_name, bool startedThisFrame = false) const;

  /// In a solo group, stops the sounds whose end nobody waits for.
  void OnPrepareNewSound();
  /// An idle stream of the pool, which grows as needed.
  AudioStream& GetEmpty();
  AudioStream& BindStream(Handle<AudioSource> source);
  /// A stream over a caller's source belongs to the group only while it plays.
  void UnbindIfForeign(const AudioStream& stream);

  /// Called with the volume times the group's multiplier, before `Volume` has changed.
  PlainEvent<float> OnGroupVolumeChanged;
  SafeEvent<bool> groupMuted;
  CounterCallback OnStopSound, OnSoundPlayingRequest;

 private:
  /// Of every group, since a line takes the level of the voices wherever it plays.
  static void UpdateAllSources();
  void UpdateSources() const;
  void EndAll(void (AudioStream::*end)(float), float fade_duration);
  int Count(const CounterCallback& hook, const std::string& snd_name, int count) const;

  std::string stream_type_name_;
  AudioGroupSettings group_settings_;
  Handle<Object> src_parent_;
  std::vector<std::shared_ptr<AudioStream>> elements_;
  float volume_;
  bool mute_;
  bool handle_time_scale_ = false;
};
