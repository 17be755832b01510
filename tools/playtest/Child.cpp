/*
 * Strategies enter a linked list as they are constructed, and `Child` looks one up by name
 * whenever the active scene changes. For its next script it first closes whatever covers the
 * scene, then lets the strategy move, and otherwise waits for a glance.
 */
#include "tools/playtest/Child.h"

#include <array>

#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// A prompt may begin a moment after its scene, and go on after a breath.
constexpr double kFirstLookSeconds = 1.2;
constexpr double kBreathSeconds = 0.3;
/// While the child waits, it looks up this often.
constexpr double kGlanceSeconds = 0.1;

// Must be null before any constructor runs, because strategies in other files register during
// static initialisation, in no fixed order.
constinit const Strategy* strategies = nullptr;

const Strategy* StrategyFor(std::string_view scene) {
  const auto same = [&](std::string_view name) { return EqualIgnoringCase(name, scene); };
  const Strategy* strategy = strategies;
  while (strategy != nullptr && std::ranges::none_of(strategy->scenes, same)) strategy = strategy->next;
  return strategy;
}

/// The button that closes whatever covers the scene, if anything does.
Handle<Object> WayOut() {
  static constexpr std::array<std::string_view, 5> kClosers{"FullScreenAd/Close", "WarningPanel/Cancel",
                                                            "LevelChooser/Home", "SettingsPanel/Close",
                                                            "PausePanel/ResumeButton"};
  return World::FindFirst(kClosers);
}

Routine Glance() { co_await RealSeconds(kGlanceSeconds); }

Routine Close(Hand& hand, Handle<Object> button) {
  co_await RealSeconds(kFirstLookSeconds);
  // The button may have gone or been switched off during the wait.
  if (button && button->active()) co_await hand.Tap(ScreenPoint(button));
}

}  // namespace

// Each strategy goes in front of the list, so the one constructed last wins if two name the same
// scene.
Strategy::Strategy(Routine (*move)(Hand&), Manner manner, std::vector<std::string_view> scenes)
    : move(move), manner(manner), scenes(std::move(scenes)), next(std::exchange(strategies, this)) {}

void Child::Act() {
  const Scene& scene = World::ActiveScene();
  if (scene.root().id() == scene_) return ScriptedPlayer::Act();
  scene_ = scene.root().id();
  strategy_ = StrategyFor(scene.name());
  // Set anew for each scene, before `StartOver`, so that no deadline carries over.
  listenUntil_ = Time::UnscaledNow() + kFirstLookSeconds;
  StartOver();
}

bool Child::Listening() {
  // A voice last heard at 5.0 holds the child until 5.3. The maximum keeps a short early sound
  // from cutting the first look short.
  if (VoiceSpeaking()) listenUntil_ = std::max(listenUntil_, Time::UnscaledNow() + kBreathSeconds);
  return Time::UnscaledNow() < listenUntil_;
}

Routine Child::NextScript(Hand& hand) {
  if (const Handle<Object> close = WayOut()) return Close(hand, close);
  if (strategy_ == nullptr || (strategy_->manner == Strategy::Manner::Patient && Listening())) return Glance();
  return strategy_->move(hand);
}

}  // namespace playtest
