/*
 * Gives access to one started sound on a stream that will later play others. Calls reach the
 * stream through `stream()`, which compares the remembered id with the current one, so a late call
 * cannot change the sound that came after. Setters return the handle for chaining, and a callback
 * added too late is passed to `NextFrameCall`.
 */
#include "framework/audio/PlayingSound.h"

#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/NextFrameCall.h"

constinit const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(AudioStream& stream) : stream_(stream), soundId_(stream.soundId()) {}

// If a handle holds id 7 and its stream now plays sound 8, the answer is null, just as for a
// stream that has stopped or is gone.
AudioStream* PlayingSound::stream() const {
  return stream_ && stream_->playing() && stream_->soundId() == soundId_ ? stream_.get() : nullptr;
}

AudioStream* PlayingSound::CheckAllow() const {
  // An id of 0 belongs to a handle that never had a sound, and using that is not worth a message.
  if (!IsPlaying() && soundId_ != 0) {
    AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
  }
  return stream();
}

bool PlayingSound::IsWaitOver() const { return !IsPlaying() && AudioControllerBase::IsValidPlay(); }
bool PlayingSound::IsSequence() const { return IsPlaying() && stream()->IsSequence(); }
float PlayingSound::TimeLeft() const { return CheckAllow() ? stream()->GetTimeLeft() : kEmptySeconds; }
int PlayingSound::Loops() const { return CheckAllow() ? stream()->GetLoops() : 0; }

const PlayingSound& PlayingSound::Volume(float volume) const {
  if (CheckAllow()) stream()->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

const PlayingSound& PlayingSound::Pitch(float pitch) const {
  if (CheckAllow()) stream()->SetPitch(pitch);
  return *this;
}

const PlayingSound& PlayingSound::Loops(int repetitions) const {
  if (CheckAllow()) stream()->SetLoops(repetitions);
  return *this;
}

const PlayingSound& PlayingSound::OnComplete(Callback<> action) const {
  // A late callback still runs, so the caller need not check first whether the sound is over.
  CheckAllow() ? stream()->AddOnComplete(std::move(action)) : NextFrameCall::Add(std::move(action));
  return *this;
}

const PlayingSound& PlayingSound::OnStop(Callback<> action) const {
  CheckAllow() ? stream()->OnStop.Add(std::move(action)) : NextFrameCall::Add(std::move(action));
  return *this;
}

void PlayingSound::Pause(bool paused) const {
  if (CheckAllow()) stream()->Pause(paused);
}

void PlayingSound::Stop() const {
  // Asks `IsPlaying` and not `CheckAllow`, so stopping a sound that is already over leaves no
  // debug line.
  if (IsPlaying()) stream()->Stop(0);
}
