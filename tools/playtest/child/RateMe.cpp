#include "engine/scene/World.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

Routine GiveFiveStars(Hand& hand) {
  co_await hand.Tap(ScreenPoint(World::Find("Star5")));
  co_await RealSeconds(3);  // Each press would put the rating off by another second.
}

CHILD_STRATEGY(GiveFiveStars, "RateMeScene");

}  // namespace
}  // namespace playtest
