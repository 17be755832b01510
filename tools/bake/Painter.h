#pragma once

#include <vector>

#include "tools/bake/Drawing.h"
#include "tools/bake/Image.h"

namespace bake {

/// The pixels of one piece, and the part of the SVG that they cover.
struct Cutout {
  Image image;
  Box box;
};

/// One cutout for each piece, trimmed to its paint; an empty one where there is none. Throws `SvgError`.
std::vector<Cutout> PaintPieces(const Drawing& drawing);

}  // namespace bake
