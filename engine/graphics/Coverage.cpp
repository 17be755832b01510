/*
 * Sums up a bitmap's alpha in square cells, so that asking about a rectangle compares a few cells
 * instead of its pixels.
 */
#include "engine/graphics/Coverage.h"

namespace {

constexpr int kCell = 8;

Cover CoverOfCell(const Bitmap& bitmap, Pixels cell) {
  const Pixels min = cell * kCell, end = glm::min(min + kCell, bitmap.size);
  // The OR stays 0 only if every alpha is 0, the AND stays 255 only if every one is 255.
  std::uint8_t inAny = 0, inAll = 255;
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) {
      inAny |= bitmap.at(x, y).a;
      inAll &= bitmap.at(x, y).a;
    }
  }
  if (inAny == 0) return Cover::Nothing;
  return inAll == 255 ? Cover::All : Cover::Some;
}

}  // namespace

// `size_` keeps the fraction and `count_` rounds up: 20 pixels are 2.5 cells, stored as 3.
Coverage::Coverage(const Bitmap& bitmap)
    : size_(Vec2(bitmap.size) / static_cast<float>(kCell)), count_(glm::ceil(size_)) {
  cells_.reserve(static_cast<std::size_t>(count_.x) * count_.y);  // Every page keeps its map for the whole run.
  for (int y = 0; y < count_.y; ++y) {
    for (int x = 0; x < count_.x; ++x) cells_.push_back(CoverOfCell(bitmap, {x, y}));
  }
}

Cover Coverage::Of(const Rect& uv) const {
  if (cells_.empty()) return Cover::Some;
  // The clamp keeps a uv of 1 or more in the last cell.
  const auto cellAt = [&](Vec2 point) { return Pixels(glm::clamp(point * size_, Vec2(0), Vec2(count_ - 1))); };
  const Vec2 pixel = 1.F / (size_ * static_cast<float>(kCell));  // Filtering takes in the neighbours.
  const Pixels first = cellAt(uv.min - pixel), last = cellAt(uv.max + pixel);
  const Cover cover = cells_[first.y * count_.x + first.x];
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (cells_[y * count_.x + x] != cover) return Cover::Some;
    }
  }
  return cover;
}
