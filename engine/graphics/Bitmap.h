#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba&) const = default;
};

/// The same colour with its alpha not multiplied in, as most formats outside the engine keep it.
inline Rgba Straight(Rgba color) {
  if (color.a == 0 || color.a == 255) return color;
  const auto part = [&](int value) { return static_cast<std::uint8_t>(std::min(value * 255 / color.a, 255)); };
  return {part(color.r), part(color.g), part(color.b), color.a};
}

/// Pixels with premultiplied alpha, row after row from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Pixels size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  Pixels size;
  std::vector<Rgba> pixels;
};

/// The bitmap followed by `smaller` mip levels, each of whose pixels is the mean of the two by two that it covers.
std::vector<Bitmap> WithMipLevels(Bitmap bitmap, int smaller);
