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

struct ListenerState {
  float volume = 1;
  bool paused = false;
  Event<const SoundClip&> clipStarted;
  std::vector<SoundChannel> channels;
  std::string speechFolder;
  float duck = 0;
};

ListenerState& State() { return Service<ListenerState>(); }

bool Speaks(const AudioSource& source) {
  const std::string& folder = State().speechFolder;
  return source.clip() && !folder.empty() && source.clip()->path().starts_with(folder);
}

float Gain(const AudioSource& source, float duck) {
  if (source.mute) return 0;
  const float room = Speaks(source) ? 0 : source.duckUnderSpeech * duck;
  return std::clamp(source.volume, 0.F, 1.F) * std::pow(10.F, -room / 20) * Listener::Volume();
}

}  // namespace

float Listener::Volume() { return State().volume; }
void Listener::SetVolume(float volume) { State().volume = std::clamp(volume, 0.F, 1.F); }
bool Listener::Paused() { return State().paused; }
void Listener::SetPaused(bool paused) { State().paused = paused; }
Event<const SoundClip&>& Listener::ClipStarted() { return State().clipStarted; }

void Listener::SetSpeechFolder(std::string folder) { State().speechFolder = std::move(folder); }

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
}

void Listener::TellDevice(bool applicationPaused) {
  const float duck = applicationPaused ? State().duck : Duck();
  std::vector<SoundChannel>& channels = State().channels;
  channels.clear();
  Service<Roster<AudioSource>>().ForEach([&](const AudioSource& source) {
    if (!source.playing() && !source.paused()) return;
    channels.push_back({.id = source.channel_,
                        .clip = source.clip(),
                        .position = source.position(),
                        .gain = Gain(source, duck),
                        .pitch = source.pitch,
                        .loop = source.loop,
                        .paused = applicationPaused || source.Frozen()});
  });
  Engine::Current().platform().sound.Follow(channels);
}
