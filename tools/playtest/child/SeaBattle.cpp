#include <array>

#include "engine/device/Store.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

constexpr std::array kLanes{"SailNear", "SailMiddle", "SailFar"};

/// How good that lane is for the ship, by what floats towards it there: junk about to arrive counts heavily against.
float Worth(float laneY, float shipX) {
  float worth = 0;
  for (const Handle<Object>& thing : World::Find("Things")->Children()) {
    const float ahead = thing->position().x - shipX;
    if (!thing->active() || std::abs(thing->position().y - laneY) > 0.9F || ahead < -1.8F || ahead > 6) continue;
    if (thing->tag() == "trash") worth -= 10;
    if (thing->tag() == "gold") worth += 1;
  }
  return worth;
}

Routine Pump(Hand& hand, Handle<Object> pump) {
  co_await hand.Tap(ScreenPoint(Vec2(pump->position()) + Vec2{hand.Chance(-1, 1), hand.Chance(1, 3)}));
  co_await Seconds(hand.Chance(0.25F, 0.45F));
}

/// A treasure in the water that may still be picked up.
Handle<Object> TreasureAfloat() {
  for (const Handle<Object>& thing : World::FindTagged("treasure")) {
    const auto collider = thing->Get<Collider>();
    if (thing->active() && collider && collider->enabled() && OnScreen(ScreenPoint(collider->Bounds().centre()))) {
      return thing;
    }
  }
  return {};
}

bool ShipNear(Handle<Object> ship) {
  return std::ranges::any_of(World::FindTagged("ship"), [&](const Handle<Object>& other) {
    return other->active() && std::abs(other->position().x - ship->position().x) < 3.5F;
  });
}

/// Below deck it works the pump; at sea it picks up treasures, shouts boo at ships nearby, and keeps to the lane
/// nearby with the most gold and no junk coming.
Routine SailForGold(Hand& hand) {
  if (const Handle<Object> pump = World::Find("Pump")) co_return co_await Pump(hand, pump);
  const Handle<Object> ship = World::Find("Ship");
  if (!ship || !World::Find("Generator")) co_return;
  if (const Handle<Object> treasure = TreasureAfloat()) {
    co_await hand.Tap(ScreenPoint(treasure->Get<Collider>()->Bounds().centre()));
    co_return co_await Seconds(hand.Chance(0.3F, 0.6F));
  }
  const Handle<Object> boo = World::Find("BooButton");
  if (boo && ShipNear(ship)) {
    co_await hand.Tap(ScreenPoint(boo));
    co_return co_await Seconds(hand.Chance(0.4F, 0.8F));
  }

  int here = 0;
  for (int lane = 0; lane < 3; ++lane) {
    if (std::abs(World::Find(kLanes.at(lane))->position().y - ship->position().y) < 0.1F) here = lane;
  }
  int best = here;
  for (const int lane : {here - 1, here + 1}) {
    if (lane < 0 || lane > 2) continue;
    const auto worth = [&](int at) { return Worth(World::Find(kLanes.at(at))->position().y, ship->position().x); };
    if (worth(lane) > worth(best)) best = lane;
  }
  if (best == here) co_return;

  const Vec2 from = Vec2(ship->position()) + Vec2(3, 0.5F);
  const Vec2 to = from + Vec2(0, best > here ? 2.F : -2.F);
  if (Store::GetInt(Constants::LVL_MODE) == 1) {
    co_await hand.Tap(ScreenPoint(to));
  } else {
    co_await hand.Drag(ScreenPoint(from), ScreenPoint(to), 0.15F);
  }
  co_await Seconds(1.6F);
}

EAGER_CHILD_STRATEGY(SailForGold, "mini_game13", "mini_game22");

}  // namespace
}  // namespace playtest
