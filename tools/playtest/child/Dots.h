#pragma once

#include "engine/routine/Routine.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "tools/playtest/Hand.h"

namespace playtest {

/// Whichever figure of dots is being joined gets its next dot: only the dot that glows is tapped, or has a rope
/// dragged from it to the next one.
Routine JoinADot(Hand& hand);

}  // namespace playtest
