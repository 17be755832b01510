/*
 * Keeps one group's streams, over its own pooled sources or over callers' sources, and applies the
 * group's volume, mute and time scale to them. A setter fills its field before it refreshes the
 * sources, because `UpdateSource` is given no values. A new sound gets its stream from `GetEmpty`
 * or `BindStream`, and `UnbindIfForeign` later drops those that are not on the pool. Calls that
 * stop or look up sounds walk the same list, and some then pass their count through a hook.
 */
#include "framework/audio/AudioStreamContainer.h"

#include "engine/device/Store.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/NextFrameCall.h"

namespace {

// Both are prefixes that the group's name completes: a group "FX" keeps its volume under
// "vyxgroupvolumeFX". A renamed group therefore starts from the defaults again.
constexpr const char* settings_volume_pref = "vyxgroupvolume";
constexpr const char* settings_muted_pref = "vyxgroupmuted";
/// Music already lies well under speech, and it would pump if it made as much room for each line as an effect does.
constexpr float kMusicDuckUnderSpeech = 10;
/// In a solo group, the sound that gives way fades out under the new one.
constexpr float kSoloCrossfadeSeconds = 1;

void Save(const std::string& key, const Store::Value& value) {
  Store::Set(key, value);
  NextFrameCall::SavePrefs();
}

}  // namespace

// Members are initialised in the order of their declaration, and this relies on it: the event's
// label reads `name` before it is moved away, and the child object and both keys need
// `stream_type_name_` to be filled.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings group_settings, std::string name)
    : OnGroupVolumeChanged("Audio group " + name),
      stream_type_name_(std::move(name)),
      group_settings_(group_settings),
      src_parent_(World::LastingScene().root().AddChild("[" + stream_type_name_ + "] AudioSources")),
      volume_(Store::GetFloat(settings_volume_pref + stream_type_name_, 1)),
      mute_(Store::GetInt(settings_muted_pref + stream_type_name_) == 1) {}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) Save(settings_volume_pref + name(), volume);
  // Listeners can still compare with the old `Volume()` here. With a multiplier of 0.5 and a new
  // volume of 0.8 they receive 0.4.
  OnGroupVolumeChanged.Invoke(group_settings_.volume_multiplier * volume);
  volume_ = volume;
  UpdateAllSources();
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  mute_ = param;
  if (save_prefs) Save(settings_muted_pref + name(), param ? 1 : 0);
  UpdateAllSources();
  // Comes last, so that listeners find the new state in `IsMuted` and the sources already
  // refreshed.
  groupMuted.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  handle_time_scale_ = handle;
  UpdateSources();
}

void AudioStreamContainer::UpdateAllSources() {
  for (const AudioStreamContainer& group : AudioControllerBase::GetGroups()) group.UpdateSources();
}

void AudioStreamContainer::UpdateSources() const {
  for (const auto& stream : elements_) stream->UpdateSource();
}

// The loops that stop streams go over a copy, since a stream that stops may leave the list.

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
  // An empty name stops nothing and does not reach the hook, where it would stand for all sounds.
  if (snd_name.empty()) return 0;
  AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
  int stopped = 0;
  for (const auto& stream : std::vector(elements_)) {
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    ++stopped;
  }
  return Count(OnStopSound, snd_name, stopped);
}

void AudioStreamContainer::StopSounds(float fade_duration) { EndAll(&AudioStream::Stop, fade_duration); }
void AudioStreamContainer::CutSounds(float fade_duration) { EndAll(&AudioStream::Cut, fade_duration); }

void AudioStreamContainer::EndAll(void (AudioStream::*end)(float), float fade_duration) {
  // The size is taken from this copy, as the list may have shrunk by the time it is counted. The
  // copy also shares ownership, so a stream that leaves the list stays alive until its call
  // returns.
  const std::vector streams = elements_;
  for (const auto& stream : streams) ((*stream).*end)(fade_duration);
  Count(OnStopSound, "", static_cast<int>(streams.size()));
}

// Has to run before the new sound is on a stream of the group, or that one would be faded out too.
void AudioStreamContainer::OnPrepareNewSound() {
  if (!Solo()) return;
  int stopped = 0;
  for (const auto& stream : std::vector(elements_)) {
    // A stopped sound does not end by itself, so whoever waits for its completion would never be
    // called.
    if (stream->HasOnComplete()) {
      AudioControllerBase::LogMessage(
          fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                      name(), stream->GetClipName()),
          true);
    } else {
      stream->Stop(kSoloCrossfadeSeconds);
      ++stopped;
    }
  }
  Count(OnStopSound, "", stopped);
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const {
  if (snd_name.empty()) return false;
  const auto plays = [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); };
  // The hook is asked only if no stream here matches. It starts from 0, and a positive count means
  // that the sound plays elsewhere.
  return std::ranges::any_of(elements_, plays) || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

// Gives the latest end among the streams, so 12.5 and 14 make 14, and 0 for a group without
// streams.
double AudioStreamContainer::SpeechEnds() const {
  double until = 0;
  for (const auto& stream : elements_) until = std::max(until, stream->SpeechEnds());
  return until;
}

PlayingSound AudioStreamContainer::GetPlaying(const std::string& snd_name, bool startedThisFrame) const {
  for (const auto& stream : elements_) {
    // A sound that is already ending is passed over, so that nobody gets hold of one on its way
    // out.
    if (stream->ending() || (startedThisFrame && !stream->StartedThisFrame())) continue;
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
  }
  return PlayingSound::Empty;
}

// Two sounds at once need two sources, while one begun after the first has ended takes over its
// stream. Streams on callers' sources are not lent out.
AudioStream& AudioStreamContainer::GetEmpty() {
  for (const auto& stream : elements_) {
    if (stream->IsAttachedTo(src_parent_) && !stream->playing()) return *stream;
  }
  AudioControllerBase::LogMessage("Creating new stream on group " + name());
  return BindStream(src_parent_->Add<AudioSource>());
}

AudioStream& AudioStreamContainer::BindStream(Handle<AudioSource> source) {
  if (IsMusicLike()) source->duckUnderSpeech = kMusicDuckUnderSpeech;
  // The reference stays valid when the vector grows, since the stream itself lives on the heap.
  return *elements_.emplace_back(std::make_shared<AudioStream>(source, *this));
}

void AudioStreamContainer::UnbindIfForeign(const AudioStream& stream) {
  if (stream.IsAttachedTo(src_parent_)) return;
  // May release the last owner of the stream, so the caller must not use its reference afterwards
  // unless it holds a share itself.
  std::erase_if(elements_, [&](const auto& element) { return element.get() == &stream; });
}

// The hook gets `count` by reference and can raise it: with 2 sounds stopped here and 1 elsewhere,
// the answer is 3. Without a hook the count comes back unchanged.
int AudioStreamContainer::Count(const CounterCallback& hook, const std::string& snd_name, int count) const {
  if (hook) Utils::Try("Audio group " + name(), [&] { hook(snd_name, count); });
  return count;
}
