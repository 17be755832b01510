/*
 * Draws a line as one textured band for each segment, whose round ends overlap at shared points
 * and so form the bends. `Draw` lays the wider outline first and the line over it, both through
 * `DrawBand`, which picks colours by point and leaves the triangles to `DrawSegment`. `Bounds` and
 * `DrawBand` both take points through `InWorld`, so that culling and drawing agree.
 */
#include "engine/effects/Polyline.h"

#include <array>

#include "engine/core/Service.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"

REGISTER_COMPONENT(Polyline);

namespace {

/// A white disc. Its halves are a segment's ends and its middle column is stretched between them, which smooths the
/// edges at any width.
class Nib : public Texture {
 public:
  /// The texture's width over the disc's: the clear rim keeps the edge smooth in the smaller mip levels.
  static constexpr float kSpread = 1.6F;

  TextureId Prepare() override {
    if (id_ != 0) return id_;
    constexpr int kSize = 64;
    constexpr float kHalf = kSize / 2.F;
    Bitmap bitmap{Pixels(kSize)};
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // The disc's radius is 32 / 1.6 = 20 texels; cover falls from 1 at a distance of 19.5 to 0
        // at 20.5.
        const float cover = kHalf / kSpread + 0.5F - glm::length(Vec2(x, y) + 0.5F - kHalf);
        bitmap.at(x, y) = Premultiply(Color::White().WithAlpha(cover));
      }
    }
    // At the smallest level, 16 pixels wide, the clear rim of 12 texels is still 3.
    return id_ = Create(WithMipLevels(std::move(bitmap), 2));
  }
};

// A cut across the band: where it is, which column of the disc it shows, and its colour.
struct Station {
  Vec2 point;
  float u;
  Rgba color;
};

void DrawSegment(Painter& painter, Vec2 from, Vec2 to, float radius, Rgba fromColor, Rgba toColor) {
  // Needs two distinct points, which `DrawBand` sees to. The band is wider than the line by the
  // clear rim: a radius of 0.05 reaches 0.08.
  const Vec2 along = glm::normalize(to - from) * radius * Nib::kSpread;
  const Vec2 across(-along.y, along.x);
  const auto vertex = [&](const Station& station, float side) {
    return Vertex{painter.view().Point(station.point + across * side), {station.u, (1 - side) / 2}, station.color};
  };
  // Three strips: half a disc, its middle column stretched over the length, and the other half.
  // The colour changes only in the middle strip.
  const std::array<Station, 4> stations{
      {{from - along, 0, fromColor}, {from, 0.5F, fromColor}, {to, 0.5F, toColor}, {to + along, 1, toColor}}};
  for (std::size_t index = 1; index < stations.size(); ++index) {
    const Station &a = stations[index - 1], &b = stations[index];
    painter.DrawTriangles(
        std::array{vertex(a, -1), vertex(b, -1), vertex(b, 1), vertex(a, -1), vertex(b, 1), vertex(a, 1)},
        &Service<Nib>());
  }
}

}  // namespace

void Polyline::Describe(Schema<Polyline>& schema) {
  schema.Extends<Drawable>()
      .Field("points", &Polyline::points)
      .Field("attached", &Polyline::attached)
      .Field("width", &Polyline::width)
      .Field("endColor", &Polyline::endColor)
      .Field("outline", &Polyline::outline)
      .Field("outlineColor", &Polyline::outlineColor);
}

Rect Polyline::Bounds() const {
  if (points.empty()) return {};
  // Starting from the first point keeps the world's origin out of the bounds.
  Rect bounds = Rect::Around(InWorld(points.front()), {});
  for (const Vec2& point : points) bounds = bounds.Including(InWorld(point));
  // `width` is already both halves together, while `outline` is for one side and so counts twice.
  return Rect::Around(bounds.centre(), bounds.size() + width + 2 * outline);
}

void Polyline::Draw(Painter& painter) {
  const Color last = endColor.value_or(color);
  if (outline > 0) {
    // The border takes on the line's alpha at each end, so that it fades along with it.
    DrawBand(painter, width / 2 + outline, outlineColor.WithAlpha(outlineColor.a * color.a),
             outlineColor.WithAlpha(outlineColor.a * last.a));
  }
  DrawBand(painter, width / 2, color, last);
}

void Polyline::DrawBand(Painter& painter, float radius, const Color& first, const Color& last) const {
  const auto colorAt = [&](std::size_t index) {
    // Goes by index, not length: of three points, the middle one is always half mixed. The
    // division needs two points, and the loop below calls this only then.
    return Premultiply(Mix(first, last, static_cast<float>(index) / static_cast<float>(points.size() - 1)));
  };
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 from = InWorld(points[index - 1]);
    const Vec2 to = InWorld(points[index]);
    if (glm::distance(from, to) > 1e-4F) DrawSegment(painter, from, to, radius, colorAt(index - 1), colorAt(index));
  }
}
