#pragma once

#include <array>

namespace ChaseRunner {

// The three decks, from the hold up.
inline constexpr int kTopLevel = 2;
inline constexpr std::array kFloorHeights{0.5849F, 12.611F, 24.673F};

constexpr bool IsLevel(int level) { return level >= 0 && level <= kTopLevel; }
/// 1 where the chase runs to the right, -1 where it runs to the left.
constexpr float Heading(int level) { return level == 1 ? -1 : 1; }

}  // namespace ChaseRunner
