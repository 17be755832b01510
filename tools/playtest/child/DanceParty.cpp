#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/dance_party/DancerController.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

using DanceParty::DancerController;

/// Taps one of the dancers who stand in the dark or whose bar shakes, now and then, and sails on from the last panel.
Routine KeepThemDancing(Hand& hand) {
  co_await Seconds(hand.Chance(0.3F, 1));
  if (const Handle<Object> go = World::Find("FinalPanel/Go")) co_return co_await hand.Tap(ScreenPoint(go));
  std::vector<Handle<DancerController>> waiting;
  for (const Handle<DancerController>& dancer : World::FindAll<DancerController>()) {
    if (dancer->state == DancerController::State::waiting) waiting.push_back(dancer);
  }
  if (waiting.empty()) co_return;
  const auto pick = static_cast<std::size_t>(hand.Chance(0, static_cast<float>(waiting.size()) - 0.01F));
  co_await hand.Tap(ScreenPoint(waiting.at(pick)->object().Get<Collider>()->Bounds().centre()));
}

CHILD_STRATEGY(KeepThemDancing, "mini_game16");

}  // namespace
}  // namespace playtest
