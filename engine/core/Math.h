#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Pixels = glm::ivec2;

inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// The same direction in [0, 360).
inline float WrapDegrees(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

/// Goes at most `step` towards `target` (a number or a vector) and lands on it exactly.
template <class T>
T MoveTowards(const T& current, const T& target, float step) {
  const float distance = glm::distance(current, target);
  return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

/// An upright rectangle.
struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.F; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  /// The part that lies in `other`; its size is negative if there is none.
  Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline Color Mix(const Color& from, const Color& to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          std::lerp(from.a, to.a, share)};
}

/// A linear map and a shift: the images of the three axes and of the origin.
struct Affine {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

  /// Turns about Z, then X, then Y. Quarter turns are exact.
  static Affine Rotation(Vec3 degrees);

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
  Vec2 Point(Vec2 p) const { return Vec2(x) * p.x + Vec2(y) * p.y + Vec2(origin); }
  /// The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  /// A map that flattens an axis has no inverse; it gives the map that sends everything to the origin.
  Affine Inverse() const;
  /// The angles, each in [0, 360), of a pure rotation.
  Vec3 Angles() const;

  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
  }
};
