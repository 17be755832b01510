#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

/// How much of what lies behind it a part of a picture hides.
enum class Cover : std::uint8_t { Nothing, Some, All };

/// A coarse map of where a bitmap is clear and where it is opaque.
class Coverage {
 public:
  Coverage() = default;
  explicit Coverage(const Bitmap& bitmap);

  /// `uv` has (0, 0) at the top left corner and (1, 1) at the bottom right. In doubt the answer is `Some`.
  Cover Of(const Rect& uv) const;

 private:
  Vec2 size_{};  ///< The bitmap's, in cells.
  Pixels count_{};
  std::vector<Cover> cells_;
};
