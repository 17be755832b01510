#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/frighten_pirates/MoneyController.h"
#include "game/minigames/action/frighten_pirates/WalkPirateController.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

using FrightenPirates::Dublon;
using FrightenPirates::PirateWalk;

/// A coin that is still to be picked up, on the screen.
Handle<Object> CoinInView() {
  for (const Handle<Dublon>& coin : World::FindAll<Dublon>()) {
    const auto collider = coin->object().Get<Collider>();
    if (collider->enabled() && OnScreen(ScreenPoint(collider->Bounds().centre())))
      return Handle<Object>(coin->object());
  }
  return {};
}

/// It picks up the coins first, and shouts boo when a pirate walks near Tumka.
Routine ScarePirates(Hand& hand) {
  if (const Handle<Object> coin = CoinInView()) {
    co_await hand.Tap(ScreenPoint(coin->Get<Collider>()->Bounds().centre()));
    co_return co_await Seconds(hand.Chance(0.3F, 0.7F));
  }
  const Handle<Object> boo = World::Find("BooButton"), reach = World::Find("Reach");
  if (!boo || !reach) co_return;
  for (const Handle<PirateWalk>& pirate : World::FindAll<PirateWalk>()) {
    if (pirate->Walking() && std::abs(pirate->object().position().x - reach->position().x) < 2) {
      co_await hand.Tap(ScreenPoint(boo));
      co_return co_await Seconds(hand.Chance(0.5F, 1));
    }
  }
}

EAGER_CHILD_STRATEGY(ScarePirates, "mini_game23");

}  // namespace
}  // namespace playtest
