#include "engine/audio/Listener.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Roster.h"

namespace {

struct ListenerState {
  float volume = 1;
  bool paused = false;
  Event<const SoundClip&> clipStarted;
  std::vector<SoundChannel> channels;
};

ListenerState& State() { return Service<ListenerState>(); }

}  // namespace

float Listener::Volume() { return State().volume; }
void Listener::SetVolume(float volume) { State().volume = std::clamp(volume, 0.F, 1.F); }
bool Listener::Paused() { return State().paused; }
void Listener::SetPaused(bool paused) { State().paused = paused; }
Event<const SoundClip&>& Listener::ClipStarted() { return State().clipStarted; }

void Listener::AdvanceSources() {
  Service<Roster<AudioSource>>().ForEach([](AudioSource& source) { source.Advance(); });
}

void Listener::TellDevice(bool applicationPaused) {
  std::vector<SoundChannel>& channels = State().channels;
  channels.clear();
  Service<Roster<AudioSource>>().ForEach([&](const AudioSource& source) {
    if (!source.playing() && !source.paused()) return;
    channels.push_back({.id = source.channel_,
                        .clip = source.clip(),
                        .position = source.position(),
                        .gain = source.mute ? 0 : std::clamp(source.volume, 0.F, 1.F) * Volume(),
                        .pitch = source.pitch,
                        .loop = source.loop,
                        .paused = applicationPaused || source.Frozen()});
  });
  Engine::Current().platform().sound.Follow(channels);
}
