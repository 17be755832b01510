#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Picture.h"

/// Draws a sprite where its object is. Scene data adds one with the keys `sprite` and `picture`.
class SpriteRenderer : public Drawable {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;
  /// From the sprite's own units to its object's.
  Affine Flip() const;
  /// From the sprite's own units to the world.
  Affine Placement() const { return object().toWorld() * Flip(); }

  SpriteRef sprite;
  bool flipX = false;
  bool flipY = false;
  std::shared_ptr<Texture> mask;  ///< Stretched over the sprite, which shows where the mask is opaque.
};
