#pragma once

#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Picture.h"
#include "engine/ui/UiGraphic.h"

/// Where a partly filled image begins. `Clockwise` sweeps round from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// A sprite, or without one a plain colour, in a rectangle. A rectangle of no size takes the sprite's own.
class Image : public UiGraphic {
 public:
  static void Describe(Schema<Image>& schema);

  /// The share that shows, from 0 to 1.
  float fill() const { return fill_; }
  void SetFill(float fill) { fill_ = std::clamp(fill, 0.F, 1.F); }

  void Draw(Painter& painter) override;

  SpriteRef sprite;
  /// For panels: the width and height of the sprite's corners, which keep their size while the rest is stretched.
  Vec2 border;
  /// Without this or a border the sprite keeps its shape, as large as fits.
  bool stretch = false;
  FillFrom fillFrom = FillFrom::Left;

 private:
  void OnCreate() override;
  Rect DrawnArea() const;
  Rect FilledPart(Rect area) const;
  /// `share` counts from the sprite's bottom left corner.
  Vec2 Uv(Vec2 share) const;
  void DrawSlices(Painter& painter, const Rect& area, Texture* texture) const;
  void DrawSweep(Painter& painter, const Rect& area, Texture* texture) const;

  float fill_ = 1;
};
