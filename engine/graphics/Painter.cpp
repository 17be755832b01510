#include "engine/graphics/Painter.h"

#include <array>

#include "engine/graphics/Texture.h"

Rgba Premultiply(const Color& color) {
  const float alpha = std::clamp(color.a, 0.F, 1.F);
  const auto byte = [alpha](float part) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.F, 1.F) * alpha * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

TextureId Painter::TextureOf(const Sprite& sprite, const Affine& toWorld) const {
  const Affine place = toPixels_ * toWorld;
  const float pixelsPerUnit = std::max({glm::length(Vec2(place.x)), glm::length(Vec2(place.y)), 1.F});
  return sprite.texture->PrepareShrunk(sprite.pixelsPerUnit / pixelsPerUnit);
}

void Painter::DrawQuad(const Affine& toWorld, const Rect& area, const Rect& uv, const Color& color,
                       const DrawState& state) {
  const Affine place = toPixels_ * toWorld;
  const Rgba tint = Premultiply(color);
  const Vertex bottomLeft{place.Point(area.min), {uv.min.x, uv.max.y}, tint};
  const Vertex bottomRight{place.Point(Vec2(area.max.x, area.min.y)), uv.max, tint};
  const Vertex topRight{place.Point(area.max), {uv.max.x, uv.min.y}, tint};
  const Vertex topLeft{place.Point(Vec2(area.min.x, area.max.y)), uv.min, tint};
  DrawTriangles(std::array{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft}, state);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, const DrawState& state) {
  Veil veil = veil_;
  if (state.clip) veil.ClipTo(*state.clip);
  DrawState veiled = state;
  veiled.clip = veil.clip;
  if (veiled != state_) Flush();
  state_ = veiled;

  const auto first = batch_.insert(batch_.end(), vertices.begin(), vertices.end());
  if (veil.alpha >= 1) return;
  const auto fade = [&](std::uint8_t part) { return static_cast<std::uint8_t>(std::lround(part * veil.alpha)); };
  for (Vertex& vertex : std::span(first, batch_.end())) {
    vertex.color = {fade(vertex.color.r), fade(vertex.color.g), fade(vertex.color.b), fade(vertex.color.a)};
  }
}

void Painter::Flush() {
  if (!batch_.empty()) device_.DrawTriangles(batch_, state_);
  batch_.clear();
}
