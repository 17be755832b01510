#include "game/minigames/TumkasCheers.h"

#include <vector>

#include "engine/core/Random.h"

Line RandomEncouragement() {
  const std::vector lines{Voice("tb-60").Polish("tb-128"), Voice("tb-61").Polish("tb-129"),
                          Voice("tb-62").Polish("tb-130")};
  return Random::Pick(lines);
}

Line RandomPraiseForTheWin() {
  const std::vector lines{Voice("tb-63").Polish("tb-131"), Voice("tb-64").Polish("tb-132"),
                          Voice("tb-65").Polish("tb-133")};
  return Random::Pick(lines);
}
