#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"

/// A line through points, with round ends and bends: a rope, a fishing line, a pencil stroke. One of no length is not
/// drawn.
class Polyline : public Drawable {
 public:
  static void Describe(Schema<Polyline>& schema);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  std::vector<Vec2> points;
  bool attached = false;  ///< The points are in its object's space rather than the world's.
  float width = 0.1F;
  std::optional<Color> endColor;  ///< What `color` turns into along the way.
  float outline = 0;              ///< The width of a border on each side.
  Color outlineColor{0.23F, 0.16F, 0.29F};

 private:
  Vec2 InWorld(Vec2 point) const { return attached ? object().toWorld().Point(point) : point; }
  void DrawBand(Painter& painter, float radius, const Color& first, const Color& last) const;
};
