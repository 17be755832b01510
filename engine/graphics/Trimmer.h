#pragma once

#include <array>
#include <vector>

#include "engine/graphics/Texture.h"

/// Cuts large quads down to the tiles of the frame in which they show: where they are not clear, and nothing opaque
/// lies in front. Without a graphics card, a pixel that shows nothing costs as much as any other.
class Trimmer {
 public:
  struct Quad {
    std::array<Vertex, 4> corners;  ///< In order round a parallelogram of one colour.
    const Texture* texture;
    bool mayHide;  ///< It is as opaque as its texture.
  };

  explicit Trimmer(Pixels frameSize);

  /// Takes a frame's quads from front to back, and appends what is left of each to `triangles`.
  /// False if the quad is best drawn as it is.
  bool Trim(const Quad& quad, std::vector<Vertex>& triangles);

 private:
  Pixels count_;
  std::vector<bool> hidden_;  ///< For each tile, row after row.
};
