#include "engine/device/Store.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Of the rings that show, the one farthest along the course.
Handle<Object> NewestRing() {
  Handle<Object> newest;
  for (const Handle<Object>& ring : World::FindTagged("ring")) {
    if (ring->Get<Collider>()->live()) newest = ring;
  }
  return newest;
}

Routine LeadTheRope(Hand& hand) {
  co_await Seconds(hand.Chance(0.4F, 1));
  const Handle<Object> ring = NewestRing();
  if (!ring) co_return;
  if (Store::GetInt(Constants::LVL_MODE) == 1) co_return co_await hand.Tap(ScreenPoint(ring));

  // The next ring shows once the rope is in hand.
  co_await hand.Press(ScreenPoint(ring));
  co_await Seconds(0.2F);
  if (const Handle<Object> next = NewestRing()) co_await hand.SlideTo(ScreenPoint(next), 0.5F);
  co_await hand.Lift();
}

CHILD_STRATEGY(LeadTheRope, "mini_game3_update");

}  // namespace
}  // namespace playtest
