#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/Painter.h"

namespace bake {

/// The textures of one picture: small cutouts share a page, large ones have their own.
struct Atlas {
  /// Where a cutout's top left corner went.
  struct Place {
    int page, x, y;
  };

  static Atlas Pack(const std::vector<Cutout>& cutouts);

  std::vector<Image> pages;
  /// One for each cutout; nothing for an empty one.
  std::vector<std::optional<Place>> places;
};

/// Each pixel is the mean of four.
Image Halved(const Image& page);

/// As a lossless WebP file.
std::string EncodePage(Image page);

}  // namespace bake
