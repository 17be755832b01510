#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/whale_wash/CleaningMini2.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Once the whale has been washed, the child has had a round, and goes back to the map.
Routine GoBackToTheMap(Hand& hand) {
  co_await hand.Tap(ScreenPoint(World::Find("PauseButton")));
  // The panel opens in a pause.
  co_await RealSeconds(1);
  co_await hand.Tap(ScreenPoint(World::Find("MapButton")));
  co_await RealSeconds(2);
}

/// Picks off what clings to the whale, then rubs the mud in zigzags at heights of its own choosing.
Routine WashTheWhale(Hand& hand) {
  const auto levels = World::Find<CleaningMini2>();
  if (levels->Rounds() > 0) {
    co_await GoBackToTheMap(hand);
    co_return;
  }
  if (const auto stuck = World::FindTagged("animeb"); !stuck.empty()) {
    co_await hand.Tap(ScreenPoint(stuck.front()));
    co_await Seconds(0.5F);
    co_return;
  }
  const Handle<Object> mud = World::Find("Mud");
  if (!mud->active()) co_return;
  const Rect area = ScreenArea(mud->Get<Collider>()->Bounds());
  std::vector<Vec2> zigzag;
  for (float down = hand.Chance(0.02F, 0.15F); down < 1; down += hand.Chance(0.1F, 0.2F)) {
    zigzag.push_back(area.min + area.size() * Vec2(zigzag.size() % 2 ? 0.95F : 0.05F, down));
  }
  co_await hand.Stroke(zigzag, 0.4F);
}

CHILD_STRATEGY(WashTheWhale, "NewAdsDemo");

}  // namespace
}  // namespace playtest
