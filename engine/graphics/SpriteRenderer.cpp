#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Extends<Drawable>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

Affine SpriteRenderer::Placement() const {
  Affine placement = object().toWorld();
  if (flipX) placement.x *= -1;
  if (flipY) placement.y *= -1;
  return placement;
}

Rect SpriteRenderer::Bounds() const { return Placement().Bounds(sprite ? sprite->bounds : Rect()); }

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite || color.a <= 0) return;
  painter.DrawQuad(Placement(), sprite->bounds, sprite->uv, color, {.texture = sprite->texture->Prepare()});
}
