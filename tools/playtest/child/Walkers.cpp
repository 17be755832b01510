#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/walkers/Minigame26Controller.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Taps one of the dancers who are still dancing, now and then.
Routine SendThemAlong(Hand& hand) {
  co_await Seconds(hand.Chance(0.5F, 1.5F));
  std::vector<Handle<Collider>> dancing;
  for (const Handle<PlayerController>& dancer : World::Find<Minigame26Controller>()->characters) {
    if (const auto area = dancer->object().Get<Collider>(); area->enabled()) dancing.push_back(area);
  }
  if (dancing.empty()) co_return;
  const auto pick = static_cast<std::size_t>(hand.Chance(0, static_cast<float>(dancing.size()) - 0.01F));
  co_await hand.Tap(ScreenPoint(dancing.at(pick)->Bounds().centre()));
}

CHILD_STRATEGY(SendThemAlong, "mini_game26");

}  // namespace
}  // namespace playtest
