/*
 * Plays named one-shots and endless loops and keeps a shared list of each, so that a sound can be
 * found, stopped or asked about by name. Start files an entry once the track exists; the track's
 * own destroy_action takes it out again and raises the finished event, whether the sound ran out
 * or was stopped. Entries are compared by the whole string they were filed under, so stopping a
 * sound needs that same string.
 */
#include "game/toolkit/Karvel/SFX.h"

#include "engine/core/Service.h"
#include "game/toolkit/Karvel/SoundEffectsController.h"
#include "game/toolkit/Karvel/StaticParams.h"
#include "game/toolkit/scenekit/ExtensionsX.h"

REGISTER_COMPONENT(SFX);

namespace {

constexpr float kOnce = 0;
constexpr float kEndless = -1;

struct TalkParams {
  std::string targetName;
  Handle<SoundTrack> track;
};
using Entries = std::vector<TalkParams>;

struct Registry {
  Entries list_loops, list_curSfx;
  Event<SoundTrack&> started, finished;
};

Registry& registry() { return Service<Registry>(); }

Entries::iterator Find(Entries& entries, const std::string& name) {
  std::erase_if(entries, [](const TalkParams& entry) { return !entry.track; });
  return std::ranges::find(entries, name, &TalkParams::targetName);
}

bool Has(Entries& entries, const std::string& name) {
  const auto found = Find(entries, name);
  return found != entries.end();
}

void Start(Entries& entries, const std::string& name, const ClipRef& clip, float volume, float loopTime) {
  // With sound off nothing is filed, so a loop asked for then stays silent after sound comes back,
  // until it is asked for again.
  if (!clip || !StaticParams::isSound()) return;
  const Handle<SoundTrack> track = SoundTrack::PlaySound(clip, volume, 1, loopTime);
  track->destroy_action.Add([&entries](SoundTrack& ended, auto...) {
    std::erase_if(entries, [&](const TalkParams& entry) { return entry.track.get() == &ended; });
    registry().finished.Raise(ended);
  });
  entries.push_back({name, track});
  registry().started.Raise(*track);
}

// Stopping the source alone would not end a loop, since SoundTrack takes a stopped source for the
// end only if it does not loop. Destroying the object ends both kinds.
void Silence(Handle<SoundTrack> track) {
  if (!track) return;
  track->AudioSrc().Stop();
  track->object().Destroy();
}

void Stop(Entries& entries, const std::string& name) {
  const auto found = Find(entries, name);
  if (found == entries.end()) return;
  Silence(found->track);
  entries.erase(found);
}

ClipRef Select(const std::string& name) {
  ClipRef clip = SoundEffectsController::SelectSingle(name);
  if (!clip) Log::Missing("No effect is named '{}'", name);
  return clip;
}

}  // namespace

void SFX::Play(const std::string& clipName, float volume) {
  Start(registry().list_curSfx, clipName, Select(clipName), volume, kOnce);
}

void SFX::Play(const std::vector<std::string>& clipNames, float volume) {
  if (!ExtensionsX::HasElements(clipNames)) return;
  if (const ClipRef clip = Select(ExtensionsX::RandomOne(clipNames)))
    Start(registry().list_curSfx, clip->name(), clip, volume, kOnce);
}

void SFX::PlayLoop(const std::string& clipName, float volume) {
  if (!Has(registry().list_loops, clipName)) Start(registry().list_loops, clipName, Select(clipName), volume, kEndless);
}

void SFX::StopSingle(const std::string& clipName) { Stop(registry().list_curSfx, clipName); }

void SFX::StopLoop(const std::string& clipName) { Stop(registry().list_loops, clipName); }

bool SFX::IsSFXPlayingNow(const std::string& clipName) {
  return Has(registry().list_curSfx, clipName) || Has(registry().list_loops, clipName);
}

Event<SoundTrack&>& SFX::OnSFXStarted() { return registry().started; }

Event<SoundTrack&>& SFX::OnSFXFinished() { return registry().finished; }

void SFX::OnDisable() {
  // The list is emptied before the tracks are destroyed, so their handlers, which erase from that
  // list, cannot disturb this iteration.
  for (const TalkParams& loop : std::exchange(registry().list_loops, {})) Silence(loop.track);
}
