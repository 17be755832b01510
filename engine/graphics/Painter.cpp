#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/graphics/Texture.h"
#include "engine/graphics/Trimmer.h"

namespace {

/// Judged by the first triangle.
Vec2 TextureSpan(std::span<const Vertex> vertices) {
  const Vertex &a = vertices[0], &b = vertices[1], &c = vertices[2];
  const Vec2 toB = b.position - a.position, toC = c.position - a.position, uvB = b.uv - a.uv, uvC = c.uv - a.uv;
  const float area = std::abs(uvB.x * uvC.y - uvB.y * uvC.x);
  if (area == 0) return Vec2(std::numeric_limits<float>::max());
  return Vec2(glm::length(toB * uvC.y - toC * uvB.y), glm::length(toC * uvB.x - toB * uvC.x)) / area;
}

}  // namespace

Rgba Premultiply(const Color& color) {
  const float alpha = std::clamp(color.a, 0.F, 1.F);
  const auto byte = [alpha](float part) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.F, 1.F) * alpha * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void Painter::DrawQuad(const Affine& toWorld, const Rect& area, const Rect& uv, const Color& color, Fill fill) {
  const Affine place = toPixels_ * toWorld;
  const Rgba tint = Premultiply(color);
  const Vertex bottomLeft{place.Point(area.min), {uv.min.x, uv.max.y}, tint};
  const Vertex bottomRight{place.Point(Vec2(area.max.x, area.min.y)), uv.max, tint};
  const Vertex topRight{place.Point(area.max), {uv.max.x, uv.min.y}, tint};
  const Vertex topLeft{place.Point(Vec2(area.min.x, area.max.y)), uv.min, tint};
  if (bottomLeft.position == topRight.position) return;
  Shape& shape = Add(std::array{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft}, fill, veil_);
  shape.quad = true;
  if (fill.mask != nullptr) shape.state.maskArea = uv;
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, Texture* texture, const std::optional<Rect>& clip) {
  Veil veil = veil_;
  if (clip) veil.ClipTo(*clip);
  if (!vertices.empty()) Add(vertices, {texture}, veil);
}

Painter::Shape& Painter::Add(std::span<const Vertex> vertices, Fill fill, Veil veil) {
  shapes_.push_back(
      {fill, {.clip = veil.clip}, TextureSpan(vertices), false, ahead_, vertices_.size(), vertices.size()});
  const auto first = vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  if (veil.alpha >= 1) return shapes_.back();
  const auto fade = [&](std::uint8_t part) { return static_cast<std::uint8_t>(std::lround(part * veil.alpha)); };
  for (Vertex& vertex : std::span(first, vertices_.end())) {
    vertex.color = {fade(vertex.color.r), fade(vertex.color.g), fade(vertex.color.b), fade(vertex.color.a)};
  }
  return shapes_.back();
}

bool Painter::Finish(Pixels frameSize, Color background, bool offScreen, bool unlessUnchanged) {
  PrepareTextures();
  TakeLook(frameSize, background);
  const bool drawn = !unlessUnchanged || look_.OtherThan(shown_);
  if (drawn) {
    TrimQuads(frameSize);
    device_.BeginFrame(frameSize, background, offScreen);
    SendBatches();
    if (!offScreen) std::swap(look_, shown_);
  }
  shapes_.clear();
  vertices_.clear();
  return drawn;
}

void Painter::PrepareTextures() {
  for (const Shape& shape : shapes_) {
    if (shape.fill.texture == nullptr) continue;
    if (shape.ahead) {
      shape.fill.texture->Foresee(shape.span);
    } else {
      shape.fill.texture->Want(shape.span);
    }
  }
  std::erase_if(shapes_, [](const Shape& shape) { return shape.ahead; });
  for (Shape& shape : shapes_) {
    if (shape.fill.texture != nullptr) shape.state.texture = shape.fill.texture->PrepareFor(shape.span);
    if (shape.fill.mask != nullptr) shape.state.mask = shape.fill.mask->Prepare();
  }
}

void Painter::TakeLook(Pixels frameSize, Color background) {
  look_.size = frameSize;
  look_.background = background;
  look_.textureChanges = Texture::Changes();
  look_.states.clear();
  look_.counts.clear();
  for (const Shape& shape : shapes_) {
    look_.states.push_back(shape.state);
    look_.counts.push_back(shape.count);
  }
  look_.vertices = vertices_;
}

bool Painter::Look::OtherThan(const Look& shown) const {
  // Beneath these a change is too slight to see, so what moves or fades slowly is drawn only as often as it shows.
  constexpr float kPixel = 1;
  constexpr int kShade = 3;
  const auto alike = [](const Vertex& one, const Vertex& other) {
    const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) < kShade; };
    return glm::all(glm::lessThan(glm::abs(one.position - other.position), Vec2(kPixel))) && one.uv == other.uv &&
           near(one.color.r, other.color.r) && near(one.color.g, other.color.g) && near(one.color.b, other.color.b) &&
           near(one.color.a, other.color.a);
  };
  return size != shown.size || background != shown.background || textureChanges != shown.textureChanges ||
         states != shown.states || counts != shown.counts || !std::ranges::equal(vertices, shown.vertices, alike);
}

void Painter::TrimQuads(Pixels frameSize) {
  Trimmer trimmer(frameSize);
  for (std::size_t index = shapes_.size(); index-- > 0;) {
    Shape& shape = shapes_[index];
    if (!shape.quad) continue;
    const Vertex* corners = &vertices_[shape.first];
    const Trimmer::Quad quad{.corners = {corners[0], corners[1], corners[2], corners[5]},
                             .texture = shape.fill.texture,
                             .mayHide = corners[0].color.a == 255 && shape.state.mask == 0 && !shape.state.clip};
    const std::size_t end = vertices_.size();
    if (!trimmer.Trim(quad, vertices_)) continue;
    shape.first = end;
    shape.count = vertices_.size() - end;
  }
}

void Painter::SendBatches() {
  for (auto shape = shapes_.begin(); shape != shapes_.end();) {
    const DrawState& state = shape->state;
    batch_.clear();
    for (; shape != shapes_.end() && shape->state == state; ++shape) {
      const auto vertices = std::span(vertices_).subspan(shape->first, shape->count);
      batch_.insert(batch_.end(), vertices.begin(), vertices.end());
    }
    if (!batch_.empty()) device_.DrawTriangles(batch_, state);
  }
}
