/*
 * Divides the frame into square tiles and walks through those that a quad touches, row by row,
 * asking how the quad covers each. Neighbouring tiles in which it shows are cut from it as one
 * polygon and appended as triangles. Tiles that it covers wholly are marked as hidden, and quads
 * that come later skip them. The marks are not cleared, so a Trimmer serves for one frame.
 */
#include "engine/graphics/Trimmer.h"

namespace {

constexpr float kTile = 32;
/// Cutting up anything smaller costs more than it saves.
constexpr float kLeastArea = 12 * kTile * kTile;
/// How far filtering reaches in a halved texture, in pixels of the frame.
constexpr float kFilterReach = 1.5F;

/// Relates the frame's pixels to a quad, on which (0, 0) is the first corner and (1, 1) the opposite one.
class Surface {
 public:
  // Corners 0, 1 and 3 span the quad; inverting that takes pixels to the quad, and the uv sides
  // take them on to the texture. The quad needs an area to be inverted, which Trim checks first,
  // and it has to outlive the surface.
  explicit Surface(const Trimmer::Quad& quad)
      : quad_(quad), toQuad_(Sides(&Vertex::position).Inverse()), toUv_(Sides(&Vertex::uv) * toQuad_) {}

  Cover CoverIn(const Rect& pixels) const {
    const Rect part = toQuad_.Bounds(pixels), whole{Vec2(0), Vec2(1)};
    if (!part.Overlaps(whole)) return Cover::Nothing;
    // Widened, because filtering blends in texels from just beyond the tile.
    const Rect uv = toUv_.Bounds({pixels.min - kFilterReach, pixels.max + kFilterReach});
    const Cover cover = quad_.texture != nullptr ? quad_.texture->CoverOf(uv) : Cover::All;
    // All would hide what lies behind, so it becomes Some where the quad may not hide or an edge
    // of it crosses the tile.
    return cover == Cover::All && !(quad_.mayHide && part.Within(whole) == part) ? Cover::Some : cover;
  }

  /// Appends the part of the quad that lies in `pixels`.
  void Cut(const Rect& pixels, std::vector<Vertex>& triangles) const {
    std::vector<Vec2> outline(quad_.corners.size());
    std::ranges::transform(quad_.corners, outline.begin(), &Vertex::position);
    for (const int axis : {0, 1})
      outline = CutOff(CutOff(outline, axis, pixels.min[axis], -1), axis, pixels.max[axis], 1);
    // A fan round the first corner: four corners give two triangles, and fewer than three give
    // none.
    for (std::size_t index = 2; index < outline.size(); ++index) {
      for (const Vec2& point : {outline[0], outline[index - 1], outline[index]}) {
        triangles.push_back({point, toUv_.Point(point), quad_.corners[0].color});
      }
    }
  }

 private:
  Affine Sides(Vec2 Vertex::*part) const {
    const Vec2 origin = quad_.corners[0].*part;
    return {
        .x = {quad_.corners[1].*part - origin, 0}, .y = {quad_.corners[3].*part - origin, 0}, .origin = {origin, 0}};
  }

  /// A convex outline without what lies beyond `limit` on an axis, to the side 1 or -1.
  static std::vector<Vec2> CutOff(const std::vector<Vec2>& outline, int axis, float limit, float side) {
    // With side 1, what lies above the limit goes; with -1, what lies below. A point on the limit
    // stays.
    const auto inside = [&](Vec2 point) { return (point[axis] - limit) * side <= 0; };
    std::vector<Vec2> kept;
    for (std::size_t index = 0; index < outline.size(); ++index) {
      const Vec2 &from = outline[index], &to = outline[(index + 1) % outline.size()];
      if (inside(from)) kept.push_back(from);
      if (inside(from) == inside(to)) continue;
      // One end is inside and the other is not, so they differ on the axis. From 10 to 50 with a
      // limit of 32, the share is 22 / 40 = 0.55.
      kept.push_back(glm::mix(from, to, (limit - from[axis]) / (to[axis] - from[axis])));
      // Rounding in the mix could leave the point slightly off the line that the next tiles are
      // cut along.
      kept.back()[axis] = limit;
    }
    return kept;
  }

  const Trimmer::Quad& quad_;
  // In this order, since toUv_ is initialised from toQuad_.
  Affine toQuad_, toUv_;
};

Rect Tiles(int firstColumn, int endColumn, int row) {
  return {Vec2(firstColumn, row) * kTile, Vec2(endColumn, row + 1) * kTile};
}

}  // namespace

// Rounded up, so that a partial tile at the edge has its own mark: 100 pixels make 4 tiles.
Trimmer::Trimmer(Pixels frameSize)
    : count_(glm::ceil(Vec2(frameSize) / kTile)), hidden_(static_cast<std::size_t>(count_.x) * count_.y) {}

bool Trimmer::Trim(const Quad& quad, std::vector<Vertex>& triangles) {
  const Vec2 origin = quad.corners[0].position;
  const Vec2 along = quad.corners[1].position - origin, up = quad.corners[3].position - origin;
  const float area = std::abs(along.x * up.y - along.y * up.x);
  // NaN compares false with everything, so the size test alone would let it through to the
  // conversion into tile numbers.
  if (!std::isfinite(area) || area < kLeastArea) return false;

  Rect bounds{origin, origin};
  for (const Vertex& corner : quad.corners) bounds = bounds.Including(corner.position);
  // Clamped to the frame: a quad wholly outside it gets an empty range, and the true returned then
  // means that nothing of it is left to draw.
  const Pixels first(glm::clamp(bounds.min / kTile, Vec2(0), Vec2(count_)));
  const Pixels end(glm::clamp(glm::ceil(bounds.max / kTile), Vec2(0), Vec2(count_)));
  const Surface surface(quad);
  for (int row = first.y; row < end.y; ++row) {
    int runStart = first.x;
    // Goes one column past the end, where nothing is open, to close a run that reaches it. If
    // columns 2 to 4 show and 5 does not, tiles 2 to 4 are cut as one and the next run starts at
    // 6.
    for (int column = first.x; column <= end.x; ++column) {
      const int tile = row * count_.x + column;
      const bool open = column < end.x && !hidden_[tile];
      const Cover cover = open ? surface.CoverIn(Tiles(column, column + 1, row)) : Cover::Nothing;
      // The tile still belongs to this quad's run; the mark counts for the quads behind it.
      if (cover == Cover::All) hidden_[tile] = true;
      if (cover != Cover::Nothing) continue;
      if (runStart < column) surface.Cut(Tiles(runStart, column, row), triangles);
      runStart = column + 1;
    }
  }
  return true;
}
