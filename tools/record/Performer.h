#pragma once

#include "tools/record/Audio.h"
#include "tools/record/Clip.h"

namespace record {

/// Every line is this loud, in LUFS, whoever speaks it and in whatever language.
constexpr double kSpeechLoudness = -20;

/// Makes a clip's sound, levelled so that speech stands clear above effects and music.
Audio Perform(const Clip& clip);

}  // namespace record
