#pragma once

#include <vector>

/// Picks an index with a chance that follows its weight; -1 if there are none.
class WeightedRandom {
 public:
  static int RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

  /// The running sums of the weights' shares, for picking many times.
  static std::vector<float> CalcLookups(const std::vector<float>& weights);
  static int PrecalculatedRandomW(const std::vector<float>& lookups);
};
