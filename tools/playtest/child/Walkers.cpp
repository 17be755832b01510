/*
 * Plays one turn by sorting the characters on their colliders: an enabled one is still dancing and
 * may be tapped, while a disabled one has been sent and ends the turn early until it stands at the
 * way point of the same index.
 */
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/walkers/Minigame26Controller.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Watches whoever it sent walk all the way to the pier, then taps another of those still dancing.
Routine SendThemAlong(Hand& hand) {
  const Handle<Minigame26Controller> game = World::Find<Minigame26Controller>();
  std::vector<Handle<Collider>> dancing;
  for (std::size_t i = 0; i < game->characters.size(); ++i) {
    const Handle<Object> dancer(&game->characters.at(i)->object());
    const auto area = dancer->Get<Collider>();
    if (area->enabled()) {
      dancing.push_back(area);
    } else if (glm::distance(dancer->position(), game->wayPoints.at(i)->position()) > 0.01F) {
      co_return co_await Seconds(0.2F);
    }
  }
  co_await Seconds(hand.Chance(0.5F, 1.5F));
  if (dancing.empty()) co_return;
  // The 0.01 keeps the index in range even if Chance returns its upper end: with 3 dancers that is
  // 2.99, which is cut to 2.
  const auto pick = static_cast<std::size_t>(hand.Chance(0, static_cast<float>(dancing.size()) - 0.01F));
  co_await hand.Tap(ScreenPoint(dancing.at(pick)->Bounds().centre()));
}

CHILD_STRATEGY(SendThemAlong, "mini_game26");

}  // namespace
}  // namespace playtest
