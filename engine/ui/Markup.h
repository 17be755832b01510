#pragma once

#include <string_view>

#include "engine/ui/Typesetter.h"

/// The letters of UTF-8 text. A damaged byte becomes the replacement character.
std::vector<Letter> PlainLetters(std::string_view text);
/// The same, obeying `<b>` and `<color=red>` or `<color=#rrggbb>` and their ends. Anything else in brackets is text.
std::vector<Letter> StyledLetters(std::string_view text);
std::string ToUtf8(std::span<const Letter> letters);
