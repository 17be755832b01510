/*
 * Keeps a sound's state and position, moving the position on by a fixed step in `Advance`. Each
 * start from a stop or while playing, and each jump, begins a channel with a new number. If the
 * source is playing, `Listener::RingOut` gets it first, while its old clip, position and channel
 * are still in place.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Listener.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

REGISTER_COMPONENT(AudioSource);

namespace {

struct ChannelIds {
  std::uint64_t last = 0;
};

// Numbers start at 1, so 0 is never given out.
std::uint64_t NewChannel() { return ++Service<ChannelIds>().last; }

}  // namespace

void Codec<ClipRef>::Read(ClipRef& value, const Data& data, const Scope&) {
  value = data ? Resources::Clip(data.text()) : nullptr;
  if (data && !value) data.Fail("no sound '" + data.text() + "'");
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("mute", &AudioSource::mute)
      .Field("loop", &AudioSource::loop)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("duckUnderSpeech", &AudioSource::duckUnderSpeech)
      .Operation("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play))
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnCreate() { Service<Roster<AudioSource>>().Add(this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::SetClip(ClipRef clip) {
  // Must come before the change, so that the old clip is the one to ring out.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  // Goes on in the same channel, without raising `ClipStarted` again.
  if (paused()) return Resume();
  if (!clip_ || !enabled() || !object().active()) return;
  if (playing()) Listener::RingOut(*this);
  // A stopped source keeps a position that was set beforehand and starts from there.
  if (playing()) position_ = 0;
  state_ = State::Playing;
  BeginChannel(loop || position_ > 0);
  Listener::ClipStarted().Raise(*clip_);
}

void AudioSource::Play(ClipRef clip) {
  SetClip(std::move(clip));
  Play();
}

void AudioSource::Pause() {
  if (playing()) state_ = State::Paused;
}

void AudioSource::Resume() {
  if (paused()) state_ = State::Playing;
}

void AudioSource::Stop() {
  if (playing()) Listener::RingOut(*this);
  Rewind();
}

void AudioSource::Rewind() {
  state_ = State::Stopped;
  position_ = 0;
}

void AudioSource::SetPosition(float seconds) {
  if (playing()) Listener::RingOut(*this);
  // Without a clip only 0 is left.
  position_ = std::clamp(seconds, 0.F, clip_ ? clip_->length() : 0);
  BeginChannel(true);
}

void AudioSource::BeginChannel(bool fadeIn) {
  channel_ = NewChannel();
  toldSteps_ = 0;
  fadeIn_ = fadeIn;
}

bool AudioSource::Frozen() const { return paused() || (Listener::Paused() && !ignoreListenerPause); }

void AudioSource::Advance() {
  if (!playing() || Frozen()) return;
  // A negative pitch holds the position still.
  position_ += Time::kStep * std::max(pitch, 0.F);
  // `Play` starts nothing without a clip, and `SetClip` stops first, so a playing source has one.
  const double length = clip_->length();
  if (position_ < length) return;
  if (loop && length > 0) {
    // Keeps the overshoot: 2.01 in a clip of 2 seconds becomes 0.01. The length is tested above
    // because `fmod` by 0 gives no number.
    position_ = std::fmod(position_, length);
  } else {
    Rewind();  // It has rung out by itself.
  }
}
