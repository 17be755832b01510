/*
 * Plays one clip on an AudioSource and counts its progress frame by frame in unscaled time.
 * PlaySound sets the limits and starts the sound if no delay was asked for; OnUpdate advances the
 * counters until the source stops or the limit is reached, then End raises destroy_action and
 * removes what PlaySound added.
 */
#include "game/toolkit/Karvel/SoundTrack.h"

#include <limits>

#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

Handle<SoundTrack> SoundTrack::PlaySound(const ClipRef& clip, float volume, float pitch, float loop_time,
                                         float delay_time) {
  const Handle<SoundTrack> track =
      PlaySound(World::Create("[~SOUND]" + clip->name()), clip, volume, pitch, loop_time, delay_time);
  track->ownGameobject = true;
  return track;
}

Handle<SoundTrack> SoundTrack::PlaySound(Handle<Object> target, const ClipRef& clip, float volume, float pitch,
                                         float loop_time, float delay_time) {
  const Handle<AudioSource> source = target->Add<AudioSource>();
  source->SetClip(clip);
  source->volume = volume;
  source->pitch = pitch;
  source->loop = loop_time != 0;

  const Handle<SoundTrack> track = target->Add<SoundTrack>();
  track->audioSrc = source;
  track->clip_ = clip;
  track->_length = clip->length();
  // For a clip of 3 seconds, a loop_time of 0 gives 3, 10 gives 10 and -1 gives infinity.
  track->_loop_time = loop_time < 0  ? std::numeric_limits<float>::infinity()
                      : source->loop ? loop_time
                                     : clip->length();
  track->_delay_time = std::max(delay_time, 0.F);
  track->InitTrack();
  track->startTime += track->_delay_time;
  track->StartWhenDue();
  return track;
}

void SoundTrack::InitTrack() {
  startTime = _last_time_position = Time::UnscaledNow();
  _time_position = _playing_time = 0;
}

void SoundTrack::setTimePosition(float time) {
  audioSrc->SetPosition(time);
  Advance(time - _time_position);
}

void SoundTrack::OnUpdate() {
  if (ended_) return;
  const double now = Time::UnscaledNow();
  // The clock is read even while the track is delayed or paused, so that time is not counted as
  // played later on.
  const float elapsed = static_cast<float>(now - std::exchange(_last_time_position, now)) * audioSrc->pitch;
  if (_was_started && !Listener::Paused()) {
    if (audioSrc->playing()) {
      Advance(elapsed);
    } else if (!audioSrc->loop) {
      return End(true);
    }
  }
  _life_time += elapsed;
  if (_playing_time >= _loop_time) return End(true);
  StartWhenDue();
  processing.Raise(*this);
}

void SoundTrack::StartWhenDue() {
  if (_was_started || !Time::Reached(Time::UnscaledNow(), startTime)) return;
  audioSrc->Play();
  start_action.Raise(*this);
  _was_started = true;
}

void SoundTrack::Advance(float seconds) {
  _playing_time += seconds;
  _time_position += seconds;
  if (_length <= 0 || _time_position < _length) return;
  // Keeps the overshoot: at length 3, a position of 3.2 becomes 0.2, and the handlers are told
  // 0.2.
  _time_position = std::fmod(_time_position, _length);
  complete_action.Raise(*this, _time_position);
}

void SoundTrack::End(bool atEndOfSound) {
  // Destroying leads back here through OnDestroy, so the flag is set first and the handlers run
  // once.
  if (std::exchange(ended_, true)) return;
  destroy_action.Raise(*this, atEndOfSound, _time_position, clip_);
  if (ownGameobject) return object().Destroy();
  if (audioSrc) audioSrc->Destroy();
  Destroy();
}
