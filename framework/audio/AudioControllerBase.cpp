/*
 * Turns names and clips into sound requests, and holds the AudioCore that keeps the groups and
 * decides whether sounds and lines may start. A name becomes a clip in GetSound, then an
 * AudioHandler, whose Start asks back here for its group, for leave to play and, if it is a line,
 * for its turn. Events of the screen fade and of scene loading open and close the two permissions.
 * The shared state is reached through Core(), so the first such call builds the groups and
 * subscribes to those events.
 */
#include "framework/audio/AudioControllerBase.h"

#include <charconv>

#include "engine/audio/Listener.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "framework/ads/AdsInterop.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/VyxSettings.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

constexpr const char* kMainVolumeKey = "VyxMainVolume";
// Below this master volume the ads are muted as well: 0.005 mutes them, 0.01 does not.
constexpr float kInaudible = 0.01F;
constexpr std::string_view kSilenceMark = "||";
/// A sound that began while the screen darkened is still heard once it is dark: it ends quickly, but without a click.
constexpr float kDarkFadeSeconds = 0.1F;

/// Sounds go as the picture does: while the screen darkens for a change of scene, all but the music fade out with it.
struct AudioCore : Tracked, IFadeCallbackReceiver {
  AudioCore() {
    const float volume = Store::GetFloat(kMainVolumeKey, 1);
    Listener::SetVolume(volume);
    Listener::SetPaused(false);
    AdsInterop::SetMuteSounds(volume < kInaudible);
    // The order of the settings gives each group its index, and GetGroup casts a StreamGroup to
    // that index, so reordering the settings would send sounds to other groups.
    for (int index = 0; const AudioGroupSettings& settings : VyxSettings::settings().audio_groups) {
      groups.emplace_back(settings, AudioGroupSettings::GetDefaultNameGroup(index++));
    }
    SceneLoaderBase::OnScreenObscured().Add({this, &AudioCore::OnSceneTransitionStart});
    SceneLoaderBase::OnLoadProgressChange().Add({this, &AudioCore::OnSceneLoadProgressChange});
    // Completion opens both permissions, even if no progress above one half was ever reported.
    SceneLoaderBase::OnTransitionCompleted().Add({this, [this] { valid_play = lines_allowed = true; }});
    ServiceFade::AddReceiver(this);
  }
  ~AudioCore() override { ServiceFade::RemoveReceiver(this); }

  void OnScreenBeganToGetDark() override {
    const auto transition = SceneLoaderBase::GetTransitionHandler();
    // Without a transition the screen darkens for some other reason, and the sounds go on.
    if (!transition) return;
    FadeOutAllButMusic(transition->fade_in_seconds());
    // Only lines are refused yet. Other sounds may start until OnSceneTransitionStart, which fades
    // out those latecomers.
    lines_allowed = false;
  }
  void OnScreenBecameFullyVisible() override {}

  void OnSceneTransitionStart() {
    FadeOutAllButMusic(kDarkFadeSeconds);
    valid_play = false;
  }

  void FadeOutAllButMusic(float seconds) {
    for (AudioStreamContainer& group : groups) {
      if (!group.IsMusicLike()) group.CutSounds(seconds);
    }
  }
  void OnSceneLoadProgressChange(float percent) {
    // Progress of 0.5 still refuses sounds, 0.51 lets them in. Progress can open the lines but
    // does not close them again; that is left to OnScreenBeganToGetDark.
    valid_play = percent > 0.5F;
    lines_allowed = lines_allowed || valid_play;
  }

  // Each stream keeps a reference to its container, and a deque leaves its elements in place as it
  // grows at the end, where a vector could move them.
  std::deque<AudioStreamContainer> groups;
  bool valid_play = true;
  bool lines_allowed = true;
  /// The frame in which a line of a chorus was last asked for, and the seconds that it waits for its turn.
  std::int64_t chorus_frame = -1;
  float chorus_wait = 0;
};

/// Its first use puts the stored master volume into force, so operations that need nothing of it call it too.
AudioCore& Core() { return Service<AudioCore>(); }

/// The seconds of an entry such as "||0.5", or 0 if it holds no number.
float SilenceOf(std::string_view entry) {
  const std::string_view number = Split(entry, kSilenceMark).back();
  float seconds = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
  // The whole text after the mark must be a number: "||0.5" gives 0.5, while "||0.5s" stops at the
  // letter and gives 0.
  return end == number.data() + number.size() && std::isfinite(seconds) ? seconds : 0;
}

// The empty request can still be adjusted and started: Start then answers PlayingSound::Empty and
// has the completion actions called in the next frame.
AudioHandler Refuse(const std::string& reason) {
  AudioControllerBase::LogMessage(reason, true);
  return {};
}

// Works on its own copy of the request. One without clips passes through as well, so callers need
// not check whether the name was found.
PlayingSound StartUndoubled(AudioHandler request, StreamGroup group, float volume, bool loop) {
  return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

void SetGroupVolumes(bool musicLike, float volume, bool save_prefs) {
  for (AudioStreamContainer& group : Core().groups) {
    if (group.IsMusicLike() == musicLike) group.SetVolume(volume, save_prefs);
  }
}

}  // namespace

ClipRef AudioControllerBase::GetSound(const std::string& snd_name) {
  Core();
  return LocalizationManager::GetSound(snd_name);
}

AudioHandler AudioControllerBase::Play(const std::string& sound) {
  const ClipRef clip = GetSound(sound);
  // A missing clip gives a request without clips, not one that holds a null clip.
  return clip ? Play(clip) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sounds) {
  if (sounds.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
  if (sounds.size() == 1) return Play(sounds.front());

  std::vector<ClipRef> clips;
  std::vector<float> intervals;
  float silence = 0;
  // Silence is gathered until the next clip that is found: "a", "||0.5", "||0.25", "b" gives the
  // intervals 0 and 0.75. If "b" is missing, the 0.75 goes to the clip after it.
  for (const std::string& entry : sounds) {
    if (entry.starts_with(kSilenceMark)) {
      silence += SilenceOf(entry);
    } else if (ClipRef clip = GetSound(entry)) {
      clips.push_back(std::move(clip));
      intervals.push_back(std::exchange(silence, 0));
    }
  }
  if (clips.empty()) return Refuse("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(sounds));
  // Silence at the end makes one interval more than there are clips, and AudioSequenceStream waits
  // for it after the last clip.
  if (silence > 0) intervals.push_back(silence);
  return Play(std::move(clips)).Intervals(std::move(intervals));
}

AudioHandler AudioControllerBase::Play(std::vector<ClipRef> clips) {
  return clips.empty() ? Refuse("ArgumentNull - AudioClips can not be empty!") : AudioHandler(std::move(clips));
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
  return StartUndoubled(Play(snd_name), StreamGroup::VOICE, volume_override, loop);
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
  return StartUndoubled(Play(name), StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(ClipRef clip, float volume, bool loop) {
  return StartUndoubled(Play(std::move(clip)), StreamGroup::MUSIC, volume, loop);
}

bool AudioControllerBase::IsValidPlay() { return Core().valid_play; }
bool AudioControllerBase::IsValidLine() { return Core().lines_allowed; }

float AudioControllerBase::SpeechAhead() {
  // Counting starts from now, so a group whose lines are already over adds nothing.
  double until = Time::UnscaledNow();
  for (const AudioStreamContainer& group : GetGroups()) until = std::max(until, group.SpeechEnds());
  return static_cast<float>(until - Time::UnscaledNow());
}

float AudioControllerBase::TurnOfNextLine(bool chorus) {
  AudioCore& core = Core();
  // The first line of the chorus may have started by now and would count in SpeechAhead. With 2
  // seconds ahead, the first and the second both wait 2, instead of the second waiting for the
  // first as well.
  if (chorus && core.chorus_frame == Time::Frame()) return core.chorus_wait;
  // A line that ends within this step leaves its turn to the next.
  const float ahead = SpeechAhead();
  const float wait = ahead < Time::kStep ? 0 : ahead;
  if (chorus) {
    core.chorus_frame = Time::Frame();
    core.chorus_wait = wait;
  }
  return wait;
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
  return std::ranges::any_of(GetGroups(), [&](const AudioStreamContainer& group) {
    return group.IsSoundPlaying(snd_name, searchInWholeSequence);
  });
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
  int stopped = 0;
  for (AudioStreamContainer& group : GetGroups()) stopped += group.StopSound(snd_name, fade_duration);
  return stopped;
}

void AudioControllerBase::Release(bool leave_music) {
  for (AudioStreamContainer& group : GetGroups()) {
    if (!leave_music || !group.IsMusicLike()) group.StopSounds();
  }
}

void AudioControllerBase::Pause(bool param) {
  // The core has to exist first: its constructor unpauses the listener, and at a later first use
  // it would undo this pause.
  Core();
  Listener::SetPaused(param);
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  // For the same reason as in Pause: a core made later would put the stored volume over this one.
  Core();
  Listener::SetVolume(volume);
  // An unsaved volume leaves the store and the ads as they were, so a passing mute does not
  // outlast the run.
  if (!save_prefs) return;
  Store::Set(kMainVolumeKey, volume);
  AdsInterop::SetMuteSounds(volume < kInaudible);
}

bool AudioControllerBase::IsMuted() {
  Core();
  // Only an exact zero counts, which is what Mute sets.
  return Listener::Volume() == 0;
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) { SetGroupVolumes(false, volume, save_prefs); }
void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) { SetGroupVolumes(true, volume, save_prefs); }

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (AudioStreamContainer& group : GetGroups()) group.Mute(mute, save_prefs);
}

std::deque<AudioStreamContainer>& AudioControllerBase::GetGroups() { return Core().groups; }

void AudioControllerBase::LogMessage(const std::string& msg, bool error) {
  if (!error && !VyxSettings::settings().audio_controller_debug) return;
  Log::Write(error ? LogLevel::Error : LogLevel::Info, "Audio ► " + msg);
}
