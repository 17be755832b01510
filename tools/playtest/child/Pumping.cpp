#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Presses the bellows over and over, two or three times a second, somewhere on them.
Routine PumpTheBellows(Hand& hand) {
  const Handle<Collider> bellows = World::Find("Bellows")->Get<Collider>();
  const Rect area = bellows->Bounds();
  co_await hand.Tap(ScreenPoint(
      area.centre() + Vec2{hand.Chance(-0.3F, 0.3F) * area.size().x, hand.Chance(-0.3F, 0.3F) * area.size().y}));
  co_await Seconds(hand.Chance(0.25F, 0.55F));
}

EAGER_CHILD_STRATEGY(PumpTheBellows, "mini_game25");

/// Taps about the middle of the screen, two or three times a second, from the start: the game heeds them once the
/// crew are ready.
Routine FanTheFire(Hand& hand) {
  const Vec2 screen(Screen::Size());
  co_await hand.Tap({screen.x * hand.Chance(0.25F, 0.75F), screen.y * hand.Chance(0.2F, 0.6F)});
  co_await Seconds(hand.Chance(0.25F, 0.55F));
}

EAGER_CHILD_STRATEGY(FanTheFire, "mini_game20");

}  // namespace
}  // namespace playtest
