/*
 * Gathers the settings of one sound and, on Start, either takes over a sound that already plays or
 * starts a stream of the chosen group. Start first asks AudioControllerBase for leave, then waits
 * for a line's turn by lengthening its silence, and hands the request to AudioStream::Play, which
 * copies what it needs. Before that the setters only fill in the request; while the sound plays,
 * some reach it through playingSound and the rest are refused by CheckAllowSetBefore.
 */
#include "framework/audio/AudioHandler.h"

#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/NextFrameCall.h"

void AudioHandler::Describe(Schema<AudioHandler>& schema) {
  schema.Field("loop", &AudioHandler::loop)
      .Field("volume", &AudioHandler::volume)
      .Field("stream_group_id", &AudioHandler::stream_group_id)
      .Field("duplicates_allowed", &AudioHandler::duplicates_allowed);
}

AudioHandler& AudioHandler::Volume(float value) {
  volume = value < 0 ? 1 : value;
  playingSound.Volume(volume);
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  pitch = value;
  playingSound.Pitch(pitch);
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
  loop = value;
  // A single clip loops by `loop`, a sequence by `repeats`: -1 repeats it without end, 0 gives one
  // pass.
  repeats = loop ? -1 : 0;
  playingSound.Loop(loop);
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Callback<> action) {
  if (!action) return *this;
  if (isSoundStarted()) {
    playingSound.OnComplete(std::move(action));
  } else {
    // Kept until Start hands them over, as there is no sound yet to hold them.
    complete_action.push_back(std::move(action));
  }
  return *this;
}

AudioHandler& AudioHandler::Group(int index) {
  if (CheckAllowSetBefore("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (CheckAllowSetBefore("Ignore Pause")) ignore_pause = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
  if (CheckAllowSetBefore("Intervals")) intervals = std::move(seconds);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& seconds) {
  if (seconds.empty() || !CheckAllowSetBefore("Intervals")) return *this;
  if (intervals.empty()) return Intervals(seconds);
  // Only places present in both lists are added: 0 and 1 with 0.5, 0.5 and 2 become 0.5 and 1.5.
  for (std::size_t index = 0; index < std::min(intervals.size(), seconds.size()); ++index) {
    intervals[index] += seconds[index];
  }
  return *this;
}

AudioHandler& AudioHandler::Chorus(bool together) {
  if (CheckAllowSetBefore("Chorus")) chorus = together;
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (CheckAllowSetBefore("AllowDuplicate")) duplicates_allowed = allow;
  return *this;
}

bool AudioHandler::CheckAllowSetBefore(std::string_view variable_name) const {
  // The lock lasts only while the sound plays; after its end the request can be changed again.
  if (!isSoundStarted()) return true;
  AudioControllerBase::LogMessage(fmt::format("Can't be changed {} after start", variable_name), true);
  return false;
}

PlayingSound AudioHandler::Start(Handle<AudioSource> source) {
  if (audio_clips.empty()) {
    // Called in the next frame rather than inside Start, so a caller that waits for the end goes
    // on even when there was nothing to play.
    for (const Callback<>& action : complete_action) NextFrameCall::Add(action);
    return PlayingSound::Empty;
  }
  // A refused sound does not call its completion actions, unlike a request without clips.
  if (!AudioControllerBase::IsValidPlay()) return PlayingSound::Empty;

  AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
  const ClipRef& first = audio_clips.front();
  const bool line = first && Listener::IsSpeech(*first);
  if (line && !AudioControllerBase::IsValidLine()) return PlayingSound::Empty;
  // Twice in one frame, a sound would only be louder: even where duplicates are allowed, it is heard once. A line
  // asked for again later is said again after it, as any other line.
  playingSound = first ? group.GetPlaying(first->name(), duplicates_allowed) : PlayingSound::Empty;
  if (playingSound) {
    playingSound.Volume(volume).Pitch(pitch).Loop(loop);
  } else {
    // Must come before the stream starts, or this line would count as speech ahead of itself. The
    // interval added here also makes a single clip play as a sequence below.
    if (line) WaitForTurn();
    group.OnPrepareNewSound();
    AudioStream& stream = source ? group.BindStream(source) : group.GetEmpty();
    playingSound = stream.Play(*this, audio_clips.size() == 1 && intervals.empty());
  }
  for (Callback<>& action : std::exchange(complete_action, {})) playingSound.OnComplete(std::move(action));
  return playingSound;
}

void AudioHandler::WaitForTurn() {
  const float wait = AudioControllerBase::TurnOfNextLine(chorus);
  if (wait <= 0) return;
  // A request without intervals gets one to carry the wait. With 2 seconds to wait, intervals of
  // 0.5 and 1 become 2.5 and 1.
  if (intervals.empty()) intervals.push_back(0);
  intervals.front() += wait;
}

float AudioHandler::CalculateFullLength() const {
  float total = PlayingSound::kEmptySeconds;
  // Clips of 2 and 3 seconds at pitch 2, with intervals 0, 0.5 and 1, give 1 + 0.5 + 1.5 = 3
  // seconds, and a frame for each clip besides kEmptySeconds. The last interval has no clip and is
  // left out.
  for (std::size_t index = 0; index < audio_clips.size(); ++index) {
    if (index < intervals.size()) total += intervals[index];
    if (audio_clips[index]) total += audio_clips[index]->length() / std::abs(pitch) + Time::Delta();
  }
  return total;
}
