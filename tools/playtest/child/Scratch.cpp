#include "engine/physics/Collider.h"
#include "game/minigames/painting/scratch/ScratchCard.h"
#include "tools/playtest/child/EndlessGames.h"

namespace playtest {
namespace {

/// Scratches two pictures free and goes back to the map.
Routine ScratchThePictures(Hand& hand) {
  if (World::Find<ScrachGame::Cleaning>()->Revealed() >= 2) {
    co_await GoBackToTheMap(hand);
  } else {
    const Rect card = ScreenArea(World::Find("background")->Get<Collider>()->Bounds());
    co_await hand.Stroke(Zigzag(hand, card, 0.1F, 0.12F), 0.3F);
  }
}

CHILD_STRATEGY(ScratchThePictures, "EmptySceneMode");

}  // namespace
}  // namespace playtest
