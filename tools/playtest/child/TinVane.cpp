#include "game/minigames/painting/tin_vane/TinVane.h"

#include "tools/playtest/child/EndlessGames.h"

namespace playtest {
namespace {

/// Draws the ship in one go, round from the first dot to the first dot again, watches it cut out and leaves.
Routine DrawTheVane(Hand& hand) {
  const auto vane = World::Find<leo_g18>();
  if (vane->IsVaneShown()) {
    co_await Seconds(2);
    co_await GoBackToTheMap(hand);
  } else if (vane->IsOpen() && !vane->IsFinished()) {
    std::vector<Vec2> round;
    for (int dot = 0; dot < 7; ++dot) round.push_back(ScreenPoint(World::Find("point_" + std::to_string(dot))));
    round.push_back(round.front());
    co_await hand.Stroke(round, hand.Chance(0.5F, 0.9F));
  } else {
    co_await Seconds(0.5F);
  }
}

CHILD_STRATEGY(DrawTheVane, "testScene");

}  // namespace
}  // namespace playtest
