#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace record {

/// The words of a text as they are compared: lower case, without punctuation.
std::vector<std::string> BareWords(const std::string& text);

/// What a speech recogniser makes of an English recording: a stand-in for a child's ears.
std::string Hear(const std::filesystem::path& file);

struct Understanding {
  int words = 0;
  int right = 0;
};

/// Every word that was missed, mistaken or added costs one right word. Case and punctuation do not count.
Understanding Compare(const std::string& written, const std::string& heard);

}  // namespace record
