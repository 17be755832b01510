/*
 * Draws a sprite as one quad, mirrored by its flips and then carried into the world by its object;
 * Bounds goes by the same placement.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Extends<Drawable>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

// Mirrors about the sprite's own origin, not its middle: with flipX, a sprite from -1 to 3 spans
// -3 to 1.
Affine SpriteRenderer::Flip() const { return {.x = {flipX ? -1 : 1, 0, 0}, .y = {0, flipY ? -1 : 1, 0}}; }

Rect SpriteRenderer::Bounds() const { return Placement().Bounds(sprite ? sprite->bounds : Rect()); }

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite || color.a <= 0) return;
  painter.DrawQuad(Placement(), sprite->bounds, sprite->uv, color, {sprite->texture.get(), mask.get()});
}
