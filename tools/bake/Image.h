/*
 * Keeps a picture in one contiguous vector, which must hold width times height pixels for `row` to
 * be valid.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace bake {

/// Premultiplied ARGB, row after row from the top.
struct Image {
  Image() = default;
  // Pixels start at zero, fully transparent.
  Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  bool empty() const { return pixels.empty(); }

  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace bake
