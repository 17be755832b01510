/*
 * Taps while a HoldOn object is there, and otherwise dodges tagged things that Near finds just
 * ahead of the runner. The stored level mode decides between a tap and a short drag.
 */
#include "engine/device/Store.h"
#include "engine/scene/World.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Whether something with that tag is about to reach the runner.
bool Near(std::string_view tag, float distance) {
  const Handle<Object> runner = World::Find("Runner");
  return runner && std::ranges::any_of(World::FindTagged(tag), [&](const Handle<Object>& thing) {
           const Vec3 way = thing->position() - runner->position();
           // Negative for things behind the runner, whichever way its x axis points.
           const float ahead = way.x * runner->toWorld().x.x;
           // The window is one unit deep: 4.4 takes in things more than 3.4 and less than 4.4
           // ahead.
           return std::abs(way.y) < 1 && ahead > distance - 1 && ahead < distance;
         });
}

Routine DodgeAndWriggle(Hand& hand) {
  const Vec2 middle = ScreenPoint(World::Find("Camera"));
  if (World::Find("HoldOn")) co_return co_await hand.Tap(middle);

  const bool jump = Near("target", 4.4F) || Near("luck", 4.4F);
  if (!jump && !Near("target_up_head", 3.4F)) co_return;
  if (Store::GetInt(Constants::LVL_MODE) == 1) {
    co_await hand.Tap(middle);
  } else {
    co_await hand.Drag(middle, middle * Vec2(1, jump ? 0.5F : 1.5F), 0.12F);
  }
}

EAGER_CHILD_STRATEGY(DodgeAndWriggle, "mini_game5_update");

}  // namespace
}  // namespace playtest
