#pragma once

#include "game/story/steps/Line.h"

// What Tumka says in several of the whale's games. Each is one of three, at random.

Line RandomEncouragement();
Line RandomPraiseForTheWin();
