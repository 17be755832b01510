#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"

class AudioStream;

/// A sound that was started. Once it has stopped, or if it never played, the handle is empty and ignores changes.
///
///   co_await PlayVoice("tb-12");                  // until the line is over
///   co_await Seconds(PlayVoice("tb-12") + 0.5F);  // as a number it is the seconds left
class PlayingSound {
 public:
  /// What an empty handle gives as its time left.
  static constexpr float kEmptySeconds = 0.1F;
  static const PlayingSound Empty;

  PlayingSound() = default;
  explicit PlayingSound(AudioStream& stream);

  bool IsPlaying() const { return stream() != nullptr; }
  explicit operator bool() const { return IsPlaying(); }
  bool IsSequence() const;

  /// For a sequence, its whole length however far it has come.
  float TimeLeft() const;
  operator float() const { return TimeLeft(); }

  /// A negative volume means 1.
  const PlayingSound& Volume(float volume) const;
  const PlayingSound& Pitch(float pitch) const;
  const PlayingSound& Loop(bool loop) const { return Loops(loop ? -1 : 0); }
  bool Loop() const { return Loops() == -1; }
  /// The passes that a sequence has left; -1 is endless.
  const PlayingSound& Loops(int repetitions) const;
  int Loops() const;

  /// Called when it ends by itself; by an empty handle, in the next frame.
  const PlayingSound& OnComplete(Callback<> action) const;
  /// Called however it ends; by an empty handle, in the next frame.
  const PlayingSound& OnStop(Callback<> action) const;

  void Pause(bool paused) const;
  void Stop() const;
  /// Lets go of the sound, which plays on.
  void Dispose() { stream_ = {}; }

  /// A wait also lasts while new sounds are refused, so that no script runs ahead behind a dark screen.
  auto operator co_await() const {
    return Until([self = *this] { return self.IsWaitOver(); });
  }

  bool operator==(const PlayingSound& other) const { return stream() == other.stream(); }

 private:
  AudioStream* stream() const;
  /// The same, with a debug line if the sound is over.
  AudioStream* CheckAllow() const;
  bool IsWaitOver() const;

  Handle<AudioStream> stream_;
  std::uint64_t soundId_ = 0;  ///< The stream goes on to play other sounds.
};
