#pragma once

#include <filesystem>
#include <string>

namespace record {

/// What a speech recogniser makes of an English recording: a stand-in for a child's ears.
std::string Hear(const std::filesystem::path& file);

struct Understanding {
  int words = 0;
  int right = 0;
};

/// Counts the words that were heard as written and in their order, ignoring case and punctuation.
Understanding Compare(const std::string& written, const std::string& heard);

}  // namespace record
