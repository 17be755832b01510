#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/scene/Object.h"

/// A clip is written as its path beneath `content/resources/`, such as `Sounds/NonLanguage/splash`.
DECLARE_CODEC(ClipRef);

/// Plays one clip at a time. The engine's unscaled clock moves it on, so it takes its length even when nothing can be
/// heard. It stops when it is disabled. Awaiting it waits until it has ended or been stopped.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  const ClipRef& clip() const { return clip_; }
  /// Stops what is playing.
  void SetClip(ClipRef clip);

  /// Goes on after a pause; otherwise plays from the start, or from a position set while it was stopped.
  void Play();
  void Play(ClipRef clip);
  void Pause();
  /// Goes on if it is paused.
  void Resume();
  void Stop();

  /// False while it is paused; a pause of the listener does not count.
  bool playing() const { return state_ == State::Playing; }
  bool paused() const { return state_ == State::Paused; }
  /// In seconds of the clip; 0 again once it has ended.
  float position() const { return static_cast<float>(position_); }
  void SetPosition(float seconds);

  auto operator co_await() const {
    return Until([self = Handle<const AudioSource>(this)] { return !self || self->state_ == State::Stopped; });
  }

  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;
  bool ignoreListenerPause = false;
  bool playOnEnable = false;
  /// Decibels by which it makes room while speech is heard, unless it speaks itself.
  float duckUnderSpeech = 18;

 private:
  friend class Listener;

  enum class State { Stopped, Playing, Paused };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  bool Frozen() const;
  /// Under way and not silenced, if perhaps paused.
  bool Sounding() const { return state_ != State::Stopped && !mute && volume > 0; }
  void Advance();
  void Rewind();
  /// A new channel: from the start of a clip, unless it loops, a clip begins as it was made to.
  void BeginChannel(bool fadeIn);

  ClipRef clip_;
  State state_ = State::Stopped;
  double position_ = 0;
  std::uint64_t channel_ = 0;
  /// Steps for which the device has been told of this channel, and whether it swells in over the first.
  int toldSteps_ = 0;
  bool fadeIn_ = false;
  /// As the device was last told it, for the fade when it is stopped.
  float gain_ = 0;
};
