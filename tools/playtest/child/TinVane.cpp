#include "game/minigames/painting/tin_vane/TinVane.h"

#include "tools/playtest/child/EndlessGames.h"

namespace playtest {
namespace {

constexpr int kDots = 7;

/// Draws the ship in one go, from where the line ends round to the first dot, watches it cut out and leaves.
Routine DrawTheVane(Hand& hand) {
  const auto vane = World::Find<leo_g18>();
  if (vane->IsVaneShown()) {
    co_await Seconds(2);
    co_await GoBackToTheMap(hand);
  } else if (vane->IsOpen() && !vane->IsFinished()) {
    const auto dot = [](int number) { return ScreenPoint(World::Find("point_" + std::to_string(number))); };
    std::vector<Vec2> round;
    int number = vane->LastReached();
    do {
      round.push_back(dot(number));
      number = (number + 1) % kDots;
    } while (number != 0);
    round.push_back(dot(0));
    co_await hand.Stroke(round, hand.Chance(0.5F, 0.9F));
  } else {
    co_await Seconds(0.5F);
  }
}

CHILD_STRATEGY(DrawTheVane, "testScene");

}  // namespace
}  // namespace playtest
