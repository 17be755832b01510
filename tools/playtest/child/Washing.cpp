#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// To and fro across a surface, somewhere else each time.
std::vector<Vec2> Scribble(Hand& hand, const Collider& surface) {
  const Rect area = ScreenArea(surface.Bounds());
  std::vector<Vec2> scribble;
  for (const float across : {0.05F, 0.95F, 0.05F, 0.95F}) {
    scribble.push_back(area.min + area.size() * Vec2(across, hand.Chance(0.05F, 0.95F)));
  }
  return scribble;
}

Routine WashTheFish(Hand& hand) {
  std::vector<Vec2> stroke = Scribble(hand, *World::Find("Mud")->Get<Collider>());
  stroke.insert(stroke.begin(), ScreenPoint(World::Find("Sponge")));
  co_await hand.Stroke(stroke, 1);
}

CHILD_STRATEGY(WashTheFish, "mini_game8");

}  // namespace
}  // namespace playtest
