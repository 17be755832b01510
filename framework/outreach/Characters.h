#pragma once

#include <cstddef>
#include <string_view>

/// The first `count` characters of a UTF-8 text, or all of it.
inline std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    const bool continues = (text[index] & 0xC0) == 0x80;
    if (!continues && count-- == 0) return text.substr(0, index);
  }
  return text;
}

inline bool IsLongerThan(std::string_view text, std::size_t characters) {
  return FirstCharacters(text, characters).size() < text.size();
}
