#pragma once

#include "game/story/steps/Steps.h"

// What the storm's coming and going share.

/// The storm clouds sway from side to side above the ship, ten seconds to each point, without end.
Routine CloudMove(Handle<Object> clouds);

/// Switches the calm waves of those numbers on or off.
void SetCalmWaves(const std::vector<Handle<Object>>& calmWaves, std::initializer_list<int> waves, bool active);
