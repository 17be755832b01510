#include "engine/device/Store.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// The rings that show, in the order of the course; with `touchable`, those that also answer a touch.
std::vector<Handle<Object>> ShownRings(bool touchable) {
  std::vector<Handle<Object>> shown;
  for (const Handle<Object>& ring : World::FindTagged("ring")) {
    if (ring->Get<SpriteRenderer>()->live() && (!touchable || ring->Get<Collider>()->live())) shown.push_back(ring);
  }
  return shown;
}

Routine ClimbAfterTheRope(Hand& hand) {
  co_await Seconds(hand.Chance(0.4F, 1));
  const std::vector<Handle<Object>> shown = ShownRings(true);
  if (shown.empty()) co_return;
  if (Store::GetInt(Constants::LVL_MODE) == 1) co_return co_await hand.Tap(ScreenPoint(shown.back()));

  // The ring where the rope ends, and the next one shows once the rope is in hand.
  co_await hand.Press(ScreenPoint(shown.front()));
  co_await Seconds(0.2F);
  if (const std::vector<Handle<Object>> now = ShownRings(false); !now.empty() && now.back() != shown.front()) {
    co_await hand.SlideTo(ScreenPoint(now.back()), 0.5F);
  }
  co_await hand.Lift();
}

CHILD_STRATEGY(ClimbAfterTheRope, "mini_game3");

}  // namespace
}  // namespace playtest
