#pragma once

#include "game/story/steps/Line.h"

// What Tumka says in several of the whale's games. Each is one of three, at random, made a `Voice` or a `Sound`.

using LineMaker = Line (*)(std::string key);

Line RandomEncouragement(LineMaker as = Voice);
Line RandomPraiseForTheWin(LineMaker as = Voice);
