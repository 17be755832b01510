#pragma once

#include <random>
#include <vector>

#include "engine/routine/Routine.h"
#include "tools/playtest/Controls.h"

namespace playtest {

/// A player's gestures, to be awaited. Points are in pixels from the screen's top left: see `ScreenPoint`.
class Hand {
 public:
  Hand(Controls& controls, std::uint64_t seed) : controls_(controls), random_(seed) {}

  Routine Tap(Vec2 point);
  Routine Hold(Vec2 point, float seconds);
  Routine Drag(Vec2 from, Vec2 to, float seconds = 0.6F);
  /// One stroke through all the points.
  Routine Stroke(std::vector<Vec2> points, float secondsEach);
  Routine PressBack();
  Routine Minimise();

  // For gestures that steer by what they see on the way.
  Routine Press(Vec2 point);
  Routine SlideTo(Vec2 point, float seconds);
  Routine Lift();

  /// The player's own chance, from `low` to `high`.
  float Chance(float low, float high);
  Vec2 Anywhere();

 private:
  Controls& controls_;
  std::mt19937_64 random_;
};

}  // namespace playtest
