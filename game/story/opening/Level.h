#pragma once

#include "engine/device/Store.h"
#include "game/story/steps/Steps.h"

/// The stored position within the opening chapter.
inline constexpr const char* kLevelKey = "Level";

inline void GoOnTo(Scenes next, int level) {
  Store::Set(kLevelKey, level);
  SwitchTo(next);
}
