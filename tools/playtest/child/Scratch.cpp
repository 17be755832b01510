#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/scratch/ScratchCard.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

Routine GoBackToTheMap(Hand& hand) {
  co_await hand.Tap(ScreenPoint(World::Find("PauseButton")));
  // The panel opens in a pause.
  co_await RealSeconds(1);
  co_await hand.Tap(ScreenPoint(World::Find("MapButton")));
  co_await RealSeconds(2);
}

/// Scratches two pictures free, in zigzags at heights of its own choosing, and goes back to the map.
Routine ScratchThePictures(Hand& hand) {
  const auto game = World::Find<ScrachGame::Cleaning>();
  if (game->Revealed() >= 2) {
    co_await GoBackToTheMap(hand);
    co_return;
  }
  const Rect area = ScreenArea(World::Find("background")->Get<Collider>()->Bounds());
  std::vector<Vec2> zigzag;
  for (float down = hand.Chance(0.05F, 0.12F); down < 0.95F; down += hand.Chance(0.08F, 0.12F)) {
    zigzag.push_back(area.min + area.size() * Vec2(zigzag.size() % 2 ? 0.92F : 0.08F, down));
  }
  co_await hand.Stroke(zigzag, 0.3F);
}

CHILD_STRATEGY(ScratchThePictures, "EmptySceneMode");

}  // namespace
}  // namespace playtest
