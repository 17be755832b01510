#pragma once

#include <array>

namespace ChaseRunner {

// The three decks, from the hold up.
inline constexpr int kTopLevel = 2;
inline constexpr std::array kFloorHeights{0.5849F, 12.611F, 24.673F};

constexpr bool IsLevel(int level) { return level >= 0 && level <= kTopLevel; }
/// 1 where the chase runs to the right, -1 where it runs to the left.
constexpr float Heading(int level) { return level == 1 ? -1 : 1; }

/// The height of the deck under something that is this high, or has sunk a little into the boards.
constexpr float FloorBeneath(float y) {
  int level = kTopLevel;
  while (level > 0 && y < kFloorHeights.at(level) - 0.5F) --level;
  return kFloorHeights.at(level);
}

}  // namespace ChaseRunner
