#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Pats the water about three times a second, once the gauge is there.
Routine PatTheFountain(Hand& hand) {
  const Handle<Collider> water = World::Find("ParticleFontain")->Get<Collider>();
  if (!water->live()) co_return;
  co_await hand.Tap(ScreenPoint(water->Bounds().centre() + Vec2{hand.Chance(-1, 1), hand.Chance(-1, 1)}));
  co_await Seconds(hand.Chance(0.1F, 0.2F));
}

EAGER_CHILD_STRATEGY(PatTheFountain, "mini_game7");

}  // namespace
}  // namespace playtest
