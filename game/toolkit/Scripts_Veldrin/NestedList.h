#pragma once

#include <vector>

#include "framework/scenes/Scenes.h"

/// Scenes as one field of scene data, or as one element of a list there: `[[Scene1, Scene2], [MapScene]]`.
using NestedList = std::vector<Scenes>;
