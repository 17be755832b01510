#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioSequenceStream.h"
#include "framework/audio/PlayingSound.h"
#include "framework/core/SafeEvent.h"

class AudioStreamContainer;

/// One audio source in the service of a group: what it plays, how loud, and who wants to hear of its end.
class AudioStream : public Tracked, public std::enable_shared_from_this<AudioStream> {
 public:
  AudioStream(Handle<AudioSource> src, AudioStreamContainer& container);

  Handle<AudioSource> src() const { return src_; }
  bool IsAttachedTo(Handle<Object> object) const { return src_ && &src_->object() == object.get(); }

  /// `firstOnly` plays the first clip by itself, without a sequence.
  PlayingSound Play(const AudioHandler& handler, bool firstOnly);
  void Pause(bool pause);
  /// Fades out first, for no longer than the clip lasts. A line that is being said is let finish, never cut.
  void Stop(float fade_duration);
  /// Fades out, whatever it plays.
  void Cut(float fade_duration);
  void Stop();
  /// The natural end: it stops, and then calls those who wait for its completion.
  void CompleteStream();

  bool playing() const { return playing_; }
  /// Counts the sounds that it has started.
  std::uint64_t soundId() const { return soundId_; }
  bool StartedThisFrame() const { return playing_ && startFrame_ == Time::Frame(); }
  /// Fading out to its stop.
  bool ending() const { return ending_; }
  bool IsSequence() const { return sequence_playing_ != nullptr; }
  /// The moment, in unscaled seconds, by which its line will have been said; 0 if it plays no line, or one that is
  /// held by a pause.
  double SpeechEnds() const;
  bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
  std::string GetClipName() const;
  float GetTimeLeft() const;

  void SetVolume(float volume);
  void SetSmoothVolume(float duration, float target, Callback<> callback);
  void SetPitch(float pitch);
  void SetLoops(int repetitions);
  int GetLoops() const;
  /// Passes its own and the group's volume, mute and pitch to the source.
  void UpdateSource();

  Routine WaitForEndAudio();
  void AddOnComplete(Callback<> action) { onComplete_.push_back(std::move(action)); }
  bool HasOnComplete() const;

  /// Raised and cleared whenever it stops.
  SafeEvent<> OnStop;

 private:
  void StartSoundStopMonitor();
  bool SaysLineNow() const;
  /// Plays on to the end of the clip under way, and no further.
  void LetLineFinish();
  Routine Fade(float speed, float target, Callback<> callback);
  void LogClip(std::string_view message, bool error = false) const;

  Handle<AudioSource> src_;
  AudioStreamContainer& container_;
  bool playing_ = false;
  bool ending_ = false;
  std::uint64_t soundId_ = 0;
  std::int64_t startFrame_ = -1;
  float volume_self_ = 1;
  float pitch_self_ = 1;
  bool speech_ = false;
  double speechEnds_ = 0;
  std::vector<Callback<>> onComplete_;
  std::unique_ptr<AudioSequenceStream> sequence_playing_;
  RoutineHandle sound_stop_monitor_, smooth_volume_change_action_;
};
