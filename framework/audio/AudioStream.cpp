/*
 * Takes one source through the life of a sound: Play sets it up, a monitor routine or a sequence
 * waits for its end, and Stop() brings it to rest. CompleteStream, the natural end, also goes
 * through Stop() and then calls the completion callbacks, which a stop merely drops. Speech is
 * treated apart: a stop with a fade lets the line finish, while Cut does not, and its loudness
 * comes from the voice group. The source may disappear while a sound plays, hence the many checks
 * of `src_`.
 */
#include "framework/audio/AudioStream.h"

#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/CoroutineHandler.h"

namespace {

void LogError(const std::string& message) { AudioControllerBase::LogMessage(message, true); }

std::string ClipNames(const std::vector<ClipRef>& clips) {
  std::string names;
  for (const ClipRef& clip : clips) {
    if (clip) names += (names.empty() ? "" : ", ") + clip->name();
  }
  return names;
}

}  // namespace

AudioStream::AudioStream(Handle<AudioSource> src, AudioStreamContainer& container) : src_(src), container_(container) {
  // Keeps the source from starting by itself, outside Play.
  src_->playOnEnable = false;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
  if (!src_) {
    LogError("Play is called on null AudioSource");
    return PlayingSound::Empty;
  }
  playing_ = true;
  ending_ = false;
  ++soundId_;
  startFrame_ = Time::Frame();
  volume_self_ = handler.volume;
  pitch_self_ = handler.pitch;
  // Set before UpdateSource, which chooses the group by it. There must be at least one clip, which
  // AudioHandler::Start makes sure of.
  speech_ = handler.audio_clips.front() && Listener::IsSpeech(*handler.audio_clips.front());
  src_->ignoreListenerPause = handler.ignore_pause;
  src_->loop = firstOnly && handler.loop;
  UpdateSource();

  if (firstOnly) {
    src_->Play(handler.audio_clips.front());
    // A looped clip has no end to wait for; SetLoops starts the monitor if the loop is taken off
    // later.
    if (!src_->loop) StartSoundStopMonitor();
    LogClip("Play");
  } else {
    sequence_playing_ = std::make_unique<AudioSequenceStream>(*this, handler);
    LogClip("Playing sequence " + ClipNames(handler.audio_clips));
  }
  // Comes after the sequence is made, because GetTimeLeft then gives its full length with the
  // waiting: a line of 3 seconds that waits 2 ends about 5 seconds from now.
  speechEnds_ = Time::UnscaledNow() + GetTimeLeft();
  return PlayingSound(*this);
}

void AudioStream::Pause(bool pause) {
  if (!src_) return LogError("Pause is called on null AudioSource");
  if (!playing_) return LogError("Pause is called on non-playing AudioStream");
  pause ? src_->Pause() : src_->Resume();
}

void AudioStream::Stop(float fade_duration) { SaysLineNow() ? LetLineFinish() : Cut(fade_duration); }

void AudioStream::Cut(float fade_duration) {
  if (SaysLineNow() && src_->playing() && !Listener::Paused()) LogClip("A line is cut short", true);
  if (!src_ || !playing_) return Stop();
  // A clip that does not loop may end before the fade does: with 0.2 seconds left, a fade of 0.5
  // is shortened to 0.2.
  const float fade = src_->loop ? fade_duration : std::min(fade_duration, GetTimeLeft());
  // Set before the fade, since at a volume of 0 the callback runs at once and Stop clears it
  // again. While it holds, SaysLineNow is false, so a further stop no longer lets the line finish.
  ending_ = fade > 0;
  SetSmoothVolume(fade, 0, {this, [this] { Stop(); }});
}

void AudioStream::Stop() {
  // A second call does nothing, even one made by a listener of OnStop.
  if (!std::exchange(playing_, false)) return;
  ending_ = false;
  // Unbinding may let go of the last owner of this stream, and the steps after it still use its
  // members.
  const auto keptAlive = shared_from_this();
  smooth_volume_change_action_.Stop();
  sound_stop_monitor_.Stop();
  sequence_playing_.reset();
  container_.UnbindIfForeign(*this);

  // Written while the clip is still set, as its name goes into the message.
  LogClip(src_ ? "Stopped" : "Stop is called on null AudioSource");
  if (src_) src_->SetClip(nullptr);
  onComplete_.clear();
  OnStop.InvokeAndClear();
}

bool AudioStream::SaysLineNow() const {
  // A line that still waits in its first silence is not being said, so Stop with a fade cuts it.
  return playing_ && speech_ && src_ && (src_->playing() || src_->paused()) && !ending_;
}

void AudioStream::LetLineFinish() {
  LogClip("Let finish");
  // A stop is no completion, even when it comes at the end.
  onComplete_.clear();
  // Without its sequence the source only plays out the present clip, and the monitor takes over
  // the wait for its end.
  sequence_playing_.reset();
  src_->loop = false;
  StartSoundStopMonitor();
}

double AudioStream::SpeechEnds() const {
  if (!playing_ || !speech_ || !src_ || src_->paused() || Listener::Paused()) return 0;
  // A sequence may still wait for its turn; a single clip is as far as its source has come, and may have ended.
  if (IsSequence()) return speechEnds_;
  return src_->playing() ? Time::UnscaledNow() + GetTimeLeft() : 0;
}

void AudioStream::CompleteStream() {
  if (!playing_) return;
  // Taken out first because Stop clears them, and called last so that a listener finds the stream
  // at rest. Being local, the list remains even if Stop released the stream.
  const std::vector<Callback<>> listeners = std::exchange(onComplete_, {});
  LogClip("Completed");
  Stop();
  for (const Callback<>& listener : listeners) Utils::Try("Audio On Complete", listener);
}

bool AudioStream::HasOnComplete() const {
  return std::ranges::any_of(onComplete_, [](const Callback<>& listener) { return static_cast<bool>(listener); });
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
  if (!playing_ || !src_) return false;
  const auto named = [&](const ClipRef& clip) { return clip && EqualIgnoringCase(clip->name(), clip_name); };
  // This also finds clips of the sequence that are over or still to come; otherwise only the clip
  // now on the source counts.
  if (searchInWholeSequence && IsSequence()) return std::ranges::any_of(sequence_playing_->clips, named);
  return named(src_->clip());
}

std::string AudioStream::GetClipName() const { return src_ && src_->clip() ? src_->clip()->name() : ""; }

float AudioStream::GetTimeLeft() const {
  if (IsSequence()) return sequence_playing_->length;
  if (!playing_ || !src_ || !src_->clip()) return PlayingSound::kEmptySeconds;
  return src_->clip()->length() / pitch_self_ - src_->position();
}

void AudioStream::SetVolume(float volume) {
  volume_self_ = volume;
  UpdateSource();
}

void AudioStream::SetPitch(float pitch) {
  pitch_self_ = pitch;
  UpdateSource();
}

void AudioStream::UpdateSource() {
  if (!src_) return;
  // A line is as loud however it was started.
  const AudioStreamContainer& level = speech_ ? AudioControllerBase::GetGroup(StreamGroup::VOICE) : container_;
  src_->volume = level.VolumeMultiplierForStreams() * volume_self_;
  src_->mute = level.IsMuted();
  // The time scale is a matter of its own group, even for a line. With pitch 1.2 and a scale of
  // 0.5 the source gets 0.6; a sound that ignores the pause keeps 1.2.
  src_->pitch = pitch_self_ * (container_.HandleTimeScale() && !src_->ignoreListenerPause ? Time::Scale() : 1);
}

void AudioStream::SetSmoothVolume(float duration, float target, Callback<> callback) {
  // Two fades at once would pull the volume to and fro. A fade stopped halfway does not call its
  // callback.
  smooth_volume_change_action_.Stop();
  const float goal = duration > 0 ? std::clamp(target, 0.F, 1.F) : target;
  if (duration > 0 && goal != volume_self_) {
    const float speed = Utils::CalcMultiplier(volume_self_, goal, duration);
    smooth_volume_change_action_ = CoroutineHandler::Start(Fade(speed, goal, std::move(callback)));
  } else {
    SetVolume(goal);
    callback();
  }
}

Routine AudioStream::Fade(float speed, float target, Callback<> callback) {
  // Ends as well when the source is gone, so the callback still comes and a stream that is being
  // cut still stops.
  while (src_ && volume_self_ != target) {
    // In unscaled time, a sound that ignores the pause fades on even while the time scale is 0.
    const float frameTime = src_->ignoreListenerPause ? Time::UnscaledDelta() : Time::Delta();
    SetVolume(MoveTowards(volume_self_, target, speed * frameTime));
    co_await NextFrame();
  }
  callback();
}

void AudioStream::SetLoops(int repetitions) {
  if (!src_) return;
  src_->loop = !IsSequence() && repetitions < 0;
  if (IsSequence()) {
    // The pass under way counts: 1 ends after it, 2 plays one more.
    sequence_playing_->repeats = repetitions;
  } else if (src_->loop) {
    sound_stop_monitor_.Stop();
  } else {
    StartSoundStopMonitor();
    if (repetitions <= 1) return;
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
  }
}

int AudioStream::GetLoops() const {
  if (IsSequence()) return sequence_playing_->repeats;
  return src_ && src_->loop ? -1 : 0;
}

void AudioStream::StartSoundStopMonitor() {
  // SetLoops and LetLineFinish may ask for the monitor while it already runs.
  if (sound_stop_monitor_.running()) return;
  sound_stop_monitor_ = CoroutineHandler::Start(WaitForEndAudio(), {this, &AudioStream::CompleteStream}, false);
}

Routine AudioStream::WaitForEndAudio() {
  // A paused source has not ended. The update in each frame lets the pitch follow a time scale
  // that changes while the clip plays.
  while (src_ && (src_->playing() || src_->paused())) {
    if (container_.HandleTimeScale()) UpdateSource();
    co_await NextFrame();
  }
}

void AudioStream::LogClip(std::string_view message, bool error) const {
  const std::string owner = src_ ? src_->object().name() : "source is missing";
  AudioControllerBase::LogMessage(fmt::format("Audio: {} [{}] {}", owner, GetClipName(), message), error);
}
