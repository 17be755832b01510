#pragma once

#include <span>
#include <vector>

#include "engine/graphics/GraphicsDevice.h"

/// The parts of a frame that must be drawn anew, on a grid of square tiles.
class Damage {
 public:
  static constexpr int kTile = 32;
  /// More would cost the device more in passes than it saves in pixels.
  static constexpr std::size_t kMostAreas = 24;

  explicit Damage(Pixels frameSize);

  /// Where a shape is, or was.
  void Mark(std::span<const Vertex> shape);
  void MarkAll();
  bool any() const { return any_; }

  /// Of a shape that is not empty.
  static Rect Bounds(std::span<const Vertex> shape);

  /// Rectangles in pixels, at most `kMostAreas`, that cover every marked tile.
  std::vector<Rect> Areas() const;

 private:
  Rect TileArea(Pixels min, Pixels end) const;

  Pixels frameSize_, tiles_;
  std::vector<bool> marked_;
  bool any_ = false;
};
