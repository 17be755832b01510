#pragma once

#include "tools/record/Audio.h"
#include "tools/record/Clip.h"

namespace record {

/// Makes a clip's sound, levelled so that speech stands clear above effects and music.
Audio Perform(const Clip& clip);

}  // namespace record
