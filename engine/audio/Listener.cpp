/*
 * Turns the state of all audio sources into the list of channels that the sound device follows.
 * AdvanceSources moves sources and tails on in time, and TellDevice works out their gains and
 * hands them over, both through one shared ListenerState. A source that is cut leaves a tail there
 * through RingOut, which fades over the next steps without the source.
 */
#include "engine/audio/Listener.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace {

// Quick to make room, so that an effect that starts with a line is not heard over its first syllable; slower to give
// it back, so that the pauses between lines do not pump.
constexpr float kDuckAttackSeconds = 0.05F;
constexpr float kDuckReleaseSeconds = 0.5F;
/// A sound that is cut, or a loop that begins, swells or dies away over this much, rather than click.
constexpr int kFadeSteps = 3;

/// What is still heard of a channel that its source has left.
struct Tail {
  SoundChannel channel;
  // The gain at the cut, which stays fixed so that each step of the fade is a share of it.
  float gain;
  int stepsLeft = kFadeSteps;
};

struct ListenerState {
  float volume = 1;
  bool paused = false;
  Event<const SoundClip&> clipStarted;
  std::vector<SoundChannel> channels;
  std::string speechFolder;
  float duck = 0;
  std::vector<Tail> tails;
};

ListenerState& State() { return Service<ListenerState>(); }

bool Speaks(const AudioSource& source) { return source.clip() && Listener::IsSpeech(*source.clip()); }

// The room is in decibels: at the default 18 and a duck of 1 the factor is 10^(-0.9), about 0.126.
// Speech gets no cut, even from other speech.
float Gain(const AudioSource& source, float duck) {
  if (source.mute) return 0;
  const float room = Speaks(source) ? 0 : source.duckUnderSpeech * duck;
  return std::clamp(source.volume, 0.F, 1.F) * std::pow(10.F, -room / 20) * Listener::Volume();
}

// A tail that has run past the end of its clip goes straight to -1, as nothing is left to fade.
// The length test keeps fmod from dividing by zero.
void AdvanceTail(Tail& tail) {
  SoundChannel& channel = tail.channel;
  channel.position += static_cast<float>(Time::kStep) * std::max(channel.pitch, 0.F);
  const float length = channel.clip->length();
  if (channel.loop && length > 0) channel.position = std::fmod(channel.position, length);
  tail.stepsLeft = channel.position < length ? tail.stepsLeft - 1 : -1;
}

}  // namespace

float Listener::Volume() { return State().volume; }
void Listener::SetVolume(float volume) { State().volume = std::clamp(volume, 0.F, 1.F); }
bool Listener::Paused() { return State().paused; }
void Listener::SetPaused(bool paused) { State().paused = paused; }
Event<const SoundClip&>& Listener::ClipStarted() { return State().clipStarted; }

void Listener::SetSpeechFolder(std::string folder) { State().speechFolder = std::move(folder); }

bool Listener::IsSpeech(const SoundClip& clip) {
  const std::string& folder = State().speechFolder;
  // Every path starts with an empty prefix, so without the first test all clips would count as
  // speech while no folder is set.
  return !folder.empty() && clip.path().starts_with(folder);
}

// Copies the clip, position and channel id as they are now, so it has to run before the source
// changes them. A frozen or silent source leaves no tail.
void Listener::RingOut(AudioSource& source) {
  if (source.Frozen() || source.gain_ <= 0 || !source.clip_) return;
  State().tails.push_back({.channel = {.id = source.channel_,
                                       .clip = source.clip_,
                                       .position = source.position(),
                                       .gain = source.gain_,
                                       .pitch = source.pitch,
                                       .loop = source.loop,
                                       .paused = false},
                           .gain = source.gain_});
  // A second call before the next TellDevice then adds no second tail.
  source.gain_ = 0;
}
// Each call moves the shared value, so a second one in the same step would double the speed. A
// paused line still counts as speech, because Sounding only rules out stopped ones.
float Listener::Duck() {
  bool speech = false;
  Service<Roster<AudioSource>>().ForEach(
      [&](const AudioSource& source) { speech |= source.Sounding() && Speaks(source); });
  float& duck = State().duck;
  const auto step = static_cast<float>(Time::kStep);
  duck = speech ? std::min(1.F, duck + step / kDuckAttackSeconds) : std::max(0.F, duck - step / kDuckReleaseSeconds);
  return duck;
}

void Listener::AdvanceSources() {
  Service<Roster<AudioSource>>().ForEach([](AudioSource& source) { source.Advance(); });
  for (Tail& tail : State().tails) AdvanceTail(tail);
}

void Listener::TellDevice(bool applicationPaused) {
  // While the application is paused, neither the duck nor the swell moves on, so an extra call
  // does not disturb them.
  const float duck = applicationPaused ? State().duck : Duck();
  std::vector<SoundChannel>& channels = State().channels;
  channels.clear();
  Service<Roster<AudioSource>>().ForEach([&](AudioSource& source) {
    if (!source.playing() && !source.paused()) return;
    // Told steps of 0, 1, 2 and 3 give 0, 1/3, 2/3 and 1; the count rises only afterwards, so a
    // swelling channel begins in silence.
    const float swell = source.fadeIn_ ? std::min(kFadeSteps, source.toldSteps_) / float{kFadeSteps} : 1;
    if (!applicationPaused && !source.Frozen()) ++source.toldSteps_;
    source.gain_ = Gain(source, duck) * swell;
    channels.push_back({.id = source.channel_,
                        .clip = source.clip(),
                        .position = source.position(),
                        .gain = source.gain_,
                        .pitch = source.pitch,
                        .loop = source.loop,
                        .paused = applicationPaused || source.Frozen()});
  });
  std::vector<Tail>& tails = State().tails;
  // Told once at no gain before it goes, so that the device has faded it all the way.
  std::erase_if(tails, [](const Tail& tail) { return tail.stepsLeft < 0; });
  for (const Tail& tail : tails) {
    SoundChannel channel = tail.channel;
    // Steps left of 2, 1 and 0 give 2/3, 1/3 and none of the gain.
    channel.gain = tail.gain * static_cast<float>(tail.stepsLeft) / kFadeSteps;
    channel.paused = applicationPaused;
    channels.push_back(channel);
  }
  Engine::Current().platform().sound.Follow(channels);
}
