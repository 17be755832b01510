#pragma once

#include "game/story/steps/Steps.h"

/// The storm clouds sway from side to side above the ship, ten seconds to each point, without end.
Routine CloudMove(Handle<Object> clouds);
