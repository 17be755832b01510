#pragma once

#include <string>

#include "tools/record/Audio.h"
#include "tools/record/Clip.h"

namespace record {

/// Says or laughs the words, a little faster or slower where that brings them within the limits.
Audio Speak(const Speech& speech, const Limits& limits = {});

/// Replaces the typographer's punctuation, on which the Russian voice falls silent without an error.
std::string PlainPunctuation(std::string text);

}  // namespace record
