#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

/// A convex shape: a polygon, whose corners may run either way round, or one point with a radius.
struct Outline {
  static constexpr int kMostCorners = 8;

  static Outline Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
  static Outline Polygon(std::span<const Vec2> corners);
  static Outline Box(const Rect& rect);

  std::span<const Vec2> corners() const { return std::span(points).first(count); }
  /// A circle stays one, and grows with the longer axis.
  Outline Placed(const Affine& placement) const;
  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  bool Touches(const Outline& other) const;
  /// Whether it ran into `other` on the straight move by which it has just come here.
  bool RanInto(const Outline& other, Vec2 move) const;

  std::array<Vec2, kMostCorners> points;
  int count = 0;
  float radius = 0;
};

/// Whether the corners enclose an area and have no dent.
bool IsConvex(std::span<const Vec2> corners);
