/*
 * Answers geometric questions about convex outlines: which points they hold, and which other
 * outlines they touch or have run into. Points are judged by the side of each edge on which they
 * lie, so it does not matter which way round the corners run. Outline against outline goes through
 * Box2D's distance query on clouds of corners with a radius, which treats circles, polygons and
 * swept shapes alike.
 */
#include "engine/physics/Outline.h"

#include <initializer_list>

#include <box2d/b2_distance.h>

namespace {

/// On which sides of a polygon's edges some points lie.
struct Sides {
  void Add(std::span<const Vec2> corners, Vec2 point) {
    constexpr float kOnTheEdge = 1e-6F;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
      // Twice the area of the triangle of edge and point, positive on the left: for the edge from
      // (0, 0) to (2, 0), the point (1, 1) gives 2.
      const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
      left = left || side > kOnTheEdge;
      right = right || side < -kOnTheEdge;
      from = to;
    }
  }
  // False also when neither side was found, as for corners that lie on one line.
  bool onlyOne() const { return left != right; }

  bool left = false, right = false;
};

/// Whether `still` touches the hull around up to two shifted copies of `moving`.
bool HullTouches(const Outline& moving, std::initializer_list<Vec2> shifts, const Outline& still) {
  using Cloud = std::array<b2Vec2, std::size_t{2} * Outline::kMostCorners>;
  const auto describe = [](b2DistanceProxy& proxy, Cloud& cloud, const Outline& outline, auto places) {
    int count = 0;
    for (const Vec2& shift : places) {
      for (const Vec2& corner : outline.corners()) cloud[count++].Set(corner.x + shift.x, corner.y + shift.y);
    }
    proxy.Set(cloud.data(), count, outline.radius);
  };
  // The proxies keep pointers into these, so they have to outlive the call of b2Distance.
  Cloud movingCloud, stillCloud;
  b2DistanceInput input;
  describe(input.proxyA, movingCloud, moving, shifts);
  describe(input.proxyB, stillCloud, still, std::array{Vec2()});
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 1e-4F;
}

}  // namespace

bool IsConvex(std::span<const Vec2> corners) {
  Sides sides;
  for (const Vec2& corner : corners) sides.Add(corners, corner);
  return sides.onlyOne();
}

Outline Outline::Polygon(std::span<const Vec2> corners) {
  Outline outline;
  // More than kMostCorners make at() throw.
  for (const Vec2& corner : corners) outline.points.at(outline.count++) = corner;
  return outline;
}

Outline Outline::Box(const Rect& rect) {
  return {{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, 4};
}

Outline Outline::Placed(const Affine& placement) const {
  Outline placed = *this;
  for (int index = 0; index < count; ++index) placed.points[index] = placement.Point(points[index]);
  if (radius > 0) placed.radius *= std::max(glm::length(Vec2(placement.x)), glm::length(Vec2(placement.y)));
  return placed;
}

Rect Outline::Bounds() const {
  Rect bounds{points.front(), points.front()};
  for (const Vec2& corner : corners()) bounds = bounds.Including(corner);
  return {bounds.min - radius, bounds.max + radius};
}

bool Outline::Contains(Vec2 point) const {
  // A lone point has no edges to judge by. Its rim counts as outside, while the border of a
  // polygon counts as inside.
  if (count == 1) return glm::distance(point, points.front()) < radius;
  Sides sides;
  sides.Add(corners(), point);
  return sides.onlyOne();
}

bool Outline::Touches(const Outline& other) const { return HullTouches(*this, {Vec2()}, other); }

bool Outline::RanInto(const Outline& other, Vec2 move) const {
  // The hull of start and end touches, but the start alone did not. A circle of radius 1 that goes
  // from x = 0 to x = 10 ran into a point at x = 5, though it touches it at neither end.
  return HullTouches(*this, {Vec2(), -move}, other) && !HullTouches(*this, {-move}, other);
}
