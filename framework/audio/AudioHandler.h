#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/audio/PlayingSound.h"
#include "framework/audio/StreamGroup.h"

/// A request for a sound: `AudioController::Play("splash").Volume(0.5F).Loop(true).Start()`.
class AudioHandler {
 public:
  static void Describe(Schema<AudioHandler>& schema);

  AudioHandler() = default;
  explicit AudioHandler(std::vector<ClipRef> clips) : audio_clips(std::move(clips)) {}

  // These also reach the sound once it has started.

  /// A negative volume means 1.
  AudioHandler& Volume(float value);
  AudioHandler& Pitch(float value);
  AudioHandler& Loop(bool value);
  bool Loop() const { return loop; }
  /// Called when the sound ends by itself.
  AudioHandler& OnComplete(Callback<> action);

  // These are refused while the sound plays.

  AudioHandler& Group(int index);
  AudioHandler& Group(StreamGroup group) { return Group(static_cast<int>(group)); }
  AudioHandler& IgnorePause(bool ignore);
  /// The seconds of silence before each clip, and perhaps after the last.
  AudioHandler& Intervals(std::vector<float> seconds);
  AudioHandler& AddIntervals(const std::vector<float>& seconds);
  /// Without duplicates, a sound of the same name that plays in the group is taken over instead of starting anew.
  AudioHandler& AllowDuplicate(bool allow);
  /// A line of a chorus speaks together with the others asked for in the same frame, rather than after them.
  AudioHandler& Chorus(bool together);

  /// Plays on one of the group's sources, or on the caller's own.
  PlayingSound Start(Handle<AudioSource> source = {});
  bool isSoundStarted() const { return playingSound.IsPlaying(); }
  /// Of one pass, without the silence after the last clip.
  float CalculateFullLength() const;

 private:
  friend class AudioStream;
  friend class AudioSequenceStream;

  bool CheckAllowSetBefore(std::string_view variable_name) const;
  /// A line waits, before its first clip, until those already begun or waiting have been said.
  void WaitForTurn();

  std::vector<ClipRef> audio_clips;
  std::vector<float> intervals;
  int stream_group_id = 0;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  int repeats = 0;
  bool duplicates_allowed = true;
  bool ignore_pause = false;
  bool chorus = false;
  std::vector<Callback<>> complete_action;
  PlayingSound playingSound;
};
