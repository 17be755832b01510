/*
 * Builds all three candidate lines through the given maker, each with a second key for Polish, and
 * returns one picked at random.
 */
#include "game/minigames/TumkasCheers.h"

#include <vector>

#include "engine/core/Random.h"

Line RandomEncouragement(LineMaker as) {
  const std::vector lines{as("tb-60").Polish("tb-128"), as("tb-61").Polish("tb-129"), as("tb-62").Polish("tb-130")};
  return Random::Pick(lines);
}

Line RandomPraiseForTheWin(LineMaker as) {
  const std::vector lines{as("tb-63").Polish("tb-131"), as("tb-64").Polish("tb-132"), as("tb-65").Polish("tb-133")};
  return Random::Pick(lines);
}
