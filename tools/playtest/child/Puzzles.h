#pragma once

#include "engine/routine/Routine.h"
#include "tools/playtest/Hand.h"

namespace playtest {

/// A loose piece of a puzzle goes in: tapped in the easy mode, dragged to its slot in the hard one.
Routine PlaceAPiece(Hand& hand);

}  // namespace playtest
