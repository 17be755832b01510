/*
 * Draws all numbers from one shared generator.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Service.h"

namespace {

struct Dice {
  std::mt19937_64 generator;
};

}  // namespace

void Random::Seed(std::uint64_t seed) { Service<Dice>().generator.seed(seed); }

float Random::Value() { return std::uniform_real_distribution<float>()(Service<Dice>().generator); }

int Random::Int(int low, int end) {
  // The distribution includes its upper bound, hence the minus one: Int(0, 3) gives 0, 1 or 2.
  return end > low ? std::uniform_int_distribution(low, end - 1)(Service<Dice>().generator) : low;
}
