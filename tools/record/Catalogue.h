#pragma once

#include <filesystem>
#include <vector>

#include "tools/record/Clip.h"

namespace record {

/// Every clip that a content folder asks for in its line tables, effect recipes and scores.
struct Catalogue {
  /// Throws "file:line: what is wrong" at the first mistake.
  explicit Catalogue(const std::filesystem::path& content);

  /// The Opus files that nothing asks for any more.
  std::vector<std::filesystem::path> Strays() const;

  std::filesystem::path sounds;
  std::vector<Clip> clips;
};

}  // namespace record
