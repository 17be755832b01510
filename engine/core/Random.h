#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// The game's only source of chance: the same seed gives the same run.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// From 0 to 1.
  static float Value();
  static float Range(float low, float high) { return low + (high - low) * Value(); }
  /// From `low` up to but not including `end`; `low` when there is no such number.
  static int Int(int low, int end);

  template <class List>
  static decltype(auto) Pick(List&& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
  }
};
