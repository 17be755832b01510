#include "framework/core/WeightedRandom.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.F);
  std::vector<float> lookups;
  lookups.reserve(weights.size());
  float sum = 0;
  for (const float weight : weights) lookups.push_back(sum += total != 0 ? weight / total : 0);
  return lookups;
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
  if (lookups.empty()) return -1;
  // The last sum is left out of the search, since rounding may have left it below the random number.
  return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, Random::Value()) - lookups.begin());
}
