#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Report {
  /// How many pictures were new or had changed.
  int baked = 0;
  /// Each is `file:line: what is wrong`.
  std::vector<std::string> errors;
};

/// Brings `output` up to date with the SVGs in and beneath `source`: `cast/tumka.svg` becomes `cast/tumka.picture`,
/// which lists its pieces, and the textures `cast/tumka.<page>.webp`. What was baked from SVGs now gone is removed.
Report BakeFolder(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace bake
