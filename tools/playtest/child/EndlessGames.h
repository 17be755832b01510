#pragma once

// What the child does in the games that never end: it plays a round, rubbing in zigzags, and leaves for the map.

#include <vector>

#include "engine/scene/World.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {

/// Through the pause panel, which opens in a pause.
inline Routine GoBackToTheMap(Hand& hand) {
  co_await hand.Tap(ScreenPoint(World::Find("PauseButton")));
  co_await RealSeconds(1);
  co_await hand.Tap(ScreenPoint(World::Find("MapButton")));
  co_await RealSeconds(2);
}

/// From side to side of a screen area and down it, at heights of the child's own choosing.
inline std::vector<Vec2> Zigzag(Hand& hand, const Rect& area, float firstRow, float rowStep) {
  std::vector<Vec2> zigzag;
  for (float down = hand.Chance(0, firstRow); down < 1; down += hand.Chance(rowStep * 0.7F, rowStep)) {
    zigzag.push_back(area.min + area.size() * Vec2(zigzag.size() % 2 ? 0.93F : 0.07F, down));
  }
  return zigzag;
}

}  // namespace playtest
