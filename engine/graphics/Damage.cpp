/*
 * Gathers changed shapes as marks on a grid of tiles, then turns the marks into a short list of
 * rectangles to redraw. `Areas` first joins tiles exactly, then merges rectangles at the cost of
 * some unmarked pixels if there are too many. Marks only add up; nothing here clears them.
 */
#include "engine/graphics/Damage.h"

#include <algorithm>
#include <limits>
#include <tuple>

// Rounds up, so a width of 100 has 4 tiles; `TileArea` cuts the last one at the frame's edge.
Damage::Damage(Pixels frameSize)
    : frameSize_(frameSize),
      tiles_((frameSize + kTile - 1) / kTile),
      marked_(static_cast<std::size_t>(tiles_.x) * tiles_.y) {}

Rect Damage::Bounds(std::span<const Vertex> shape) {
  // Inside out, so that the first vertex sets both corners. With no vertices it would stay so,
  // hence the check in `Mark`.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vertex& vertex : shape) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  // A pixel more on each side, for what filtering smears over the edge.
  return {bounds.min - 1.F, bounds.max + 1.F};
}

void Damage::Mark(std::span<const Vertex> shape) {
  if (shape.empty()) return;
  const Rect bounds = Bounds(shape);
  // Clamped to the tile count, not the last tile, so that a shape beyond the right or top edge
  // gets an empty range. Bounds from 30 to 70 give tiles 0 up to 3, the end left out.
  const Pixels min = glm::clamp(Pixels(glm::floor(bounds.min)) / kTile, Pixels(0), tiles_);
  const Pixels end = glm::clamp(Pixels(glm::floor(bounds.max)) / kTile + 1, Pixels(0), tiles_);
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) marked_[static_cast<std::size_t>(y) * tiles_.x + x] = true;
  }
  any_ = any_ || (min.x < end.x && min.y < end.y);
}

void Damage::MarkAll() {
  marked_.assign(marked_.size(), true);
  any_ = true;
}

Rect Damage::TileArea(Pixels min, Pixels end) const {
  return {Vec2(min * kTile), Vec2(glm::min(end * kTile, frameSize_))};
}

std::vector<Rect> Damage::Areas() const {
  // Runs of marked tiles along each row, each one joined to the run of the same width just below it.
  std::vector<Rect> areas;
  // Indices, since `areas` may move its elements as it grows.
  std::vector<std::size_t> open;  ///< Areas that reach the row before.
  for (int y = 0; y < tiles_.y; ++y) {
    std::vector<std::size_t> reaching;
    for (int x = 0; x < tiles_.x;) {
      if (!marked_[static_cast<std::size_t>(y) * tiles_.x + x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < tiles_.x && marked_[static_cast<std::size_t>(y) * tiles_.x + x]) ++x;
      const Rect run = TileArea({start, y}, {x, y + 1});
      // Both edges must match, so that no unmarked tile is taken in.
      const auto below = std::ranges::find_if(
          open, [&](std::size_t area) { return areas[area].min.x == run.min.x && areas[area].max.x == run.max.x; });
      if (below != open.end()) {
        areas[*below].max.y = run.max.y;
        reaching.push_back(*below);
      } else {
        reaching.push_back(areas.size());
        areas.push_back(run);
      }
    }
    // An area that this row did not continue drops out and cannot grow across the gap.
    open = std::move(reaching);
  }
  // Then the two whose union wastes least become one, until few are left.
  const auto size = [](const Rect& area) { return area.size().x * area.size().y; };
  while (areas.size() > kMostAreas) {
    std::size_t best = 0, other = 1;
    float waste = std::numeric_limits<float>::max();
    for (std::size_t one = 0; one < areas.size(); ++one) {
      for (std::size_t two = one + 1; two < areas.size(); ++two) {
        const Rect both{glm::min(areas[one].min, areas[two].min), glm::max(areas[one].max, areas[two].max)};
        // Two tiles that touch at a corner lose 4096 - 2 * 1024 = 2048 pixels. Overlapping areas
        // can give less than 0.
        const float lost = size(both) - size(areas[one]) - size(areas[two]);
        if (lost < waste) std::tie(best, other, waste) = std::tuple(one, two, lost);
      }
    }
    areas[best] = {glm::min(areas[best].min, areas[other].min), glm::max(areas[best].max, areas[other].max)};
    // `other` comes after `best`, so erasing it leaves the merged area in place. Each pass removes
    // one, which ends the loop.
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
  }
  return areas;
}
