/*
 * Rubs mud or coral away with strokes zigzagging over the collider's area on screen, and joins an
 * outline's dots one glowing dot per run for as long as World finds an outline.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/coral/LineRendererController.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// To and fro across a surface, somewhere else each time.
std::vector<Vec2> Scribble(Hand& hand, const Collider& surface) {
  const Rect area = ScreenArea(surface.Bounds());
  std::vector<Vec2> scribble;
  // Four points at alternating sides give three sweeps, all kept 5% inside the edges: in an area
  // 200 wide they lie 10 and 190 from its minimum.
  for (const float across : {0.05F, 0.95F, 0.05F, 0.95F}) {
    scribble.push_back(area.min + area.size() * Vec2(across, hand.Chance(0.05F, 0.95F)));
  }
  return scribble;
}

Routine WashTheFish(Hand& hand) {
  std::vector<Vec2> stroke = Scribble(hand, *World::Find("Mud")->Get<Collider>());
  // The sponge's own position goes first, so the stroke begins there and carries on over the mud.
  stroke.insert(stroke.begin(), ScreenPoint(World::Find("Sponge")));
  co_await hand.Stroke(stroke, 1);
}

/// Only the dot that glows is tapped, or has a rope dragged from it.
Routine JoinADot(Hand& hand, Handle<LineRendererController> outline) {
  const std::vector<Handle<Object>> dots = outline->object().Children();
  for (std::size_t index = 0; index < dots.size(); ++index) {
    if (!dots[index]->Find("Glow")->active()) continue;
    const Vec2 dot = ScreenPoint(dots[index]);
    // The outline is closed: with 5 dots, the one at index 4 leads back to index 0.
    const Vec2 next = ScreenPoint(dots[(index + 1) % dots.size()]);
    co_await (outline->GetDifficultyLevel() ? hand.Tap(dot) : hand.Drag(dot, next));
    co_await Seconds(0.7F);
    co_return;
  }
}

Routine FreeTheShip(Hand& hand) {
  if (const auto outline = World::Find<LineRendererController>()) {
    co_await JoinADot(hand, outline);
  } else {
    co_await hand.Stroke(Scribble(hand, *World::Find("Coral")->Get<Collider>()), 1.2F);
  }
}

CHILD_STRATEGY(WashTheFish, "mini_game8");
CHILD_STRATEGY(FreeTheShip, "mini_game11");

}  // namespace
}  // namespace playtest
