/*
 * Collects a frame's triangles in one vertex list, with a shape record for each run of them, and
 * sends them to the device at the end. Drawing calls only append; `Finish` then readies the
 * textures, records the frame's look, compares it with the one on the screen if asked, trims quads
 * and sends batches for each area to redraw. Shapes refer to their vertices by index, so the list
 * may grow at any time. Order is kept throughout, as later shapes blend over earlier ones.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/graphics/Texture.h"
#include "engine/graphics/Trimmer.h"

namespace {

/// Judged by the first triangle.
Vec2 TextureSpan(std::span<const Vertex> vertices) {
  // Solves for the two vectors in pixels that one whole step in u and in v would make, and returns
  // their lengths. A quad 100 pixels wide that shows a quarter of the texture's width gives 400.
  // Where the triangle has no extent in uv, nothing can be solved, and the largest span is given.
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
  // Positions count upwards and uv downwards, so the bottom corners take `uv.max.y`.
  const Vertex bottomLeft{place.Point(area.min), {uv.min.x, uv.max.y}, tint};
  const Vertex bottomRight{place.Point(Vec2(area.max.x, area.min.y)), uv.max, tint};
  const Vertex topRight{place.Point(area.max), {uv.max.x, uv.min.y}, tint};
  const Vertex topLeft{place.Point(Vec2(area.min.x, area.max.y)), uv.min, tint};
  if (bottomLeft.position == topRight.position) return;
  // `TrimQuads` takes the four corners from places 0, 1, 2 and 5 of this order; change both
  // together.
  Shape& shape = Add(std::array{bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft}, fill, veil_);
  shape.quad = true;
  // Set only with a mask, so that quads without one keep equal states and can share a batch.
  if (fill.mask != nullptr) shape.state.maskArea = uv;
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, Texture* texture, const std::optional<Rect>& clip) {
  // A copy is narrowed, so the clip holds for this call alone. An empty list must not reach `Add`,
  // which measures the first triangle.
  Veil veil = veil_;
  if (clip) veil.ClipTo(*clip);
  if (!vertices.empty()) Add(vertices, {texture}, veil);
}

// The reference returned lasts only until the next shape is added. The shape is recorded before
// its vertices go in, since the list's size at that moment is where they begin.
Painter::Shape& Painter::Add(std::span<const Vertex> vertices, Fill fill, Veil veil) {
  shapes_.push_back(
      {fill, {.clip = veil.clip}, TextureSpan(vertices), false, ahead_, vertices_.size(), vertices.size()});
  const auto first = vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  if (veil.alpha >= 1) return shapes_.back();
  // The colours are premultiplied, so a fade scales all four parts alike: at a veil of 0.5, 200
  // becomes 100.
  const auto fade = [&](std::uint8_t part) { return static_cast<std::uint8_t>(std::lround(part * veil.alpha)); };
  for (Vertex& vertex : std::span(first, vertices_.end())) {
    vertex.color = {fade(vertex.color.r), fade(vertex.color.g), fade(vertex.color.b), fade(vertex.color.a)};
  }
  return shapes_.back();
}

// The look is taken after the textures are prepared, as it holds their ids, and before trimming,
// so that frames are compared by whole shapes. It becomes `shown_` only when a frame is drawn on
// the screen; captures and skipped frames leave the record of the screen as it was.
bool Painter::Finish(Pixels frameSize, Color background, bool offScreen, bool unlessUnchanged) {
  PrepareTextures();
  TakeLook(frameSize, background);
  std::vector<Rect> areas{{Vec2(0), Vec2(frameSize)}};
  if (unlessUnchanged && !offScreen) areas = Compare().Areas();
  if (!areas.empty()) {
    TrimQuads(frameSize);
    device_.BeginFrame(frameSize, background, offScreen, areas);
    for (const Rect& area : areas) SendBatches(area);
    if (!offScreen) std::swap(look_, shown_);
  }
  shapes_.clear();
  vertices_.clear();
  return !areas.empty();
}

// Every shape's wish is made known before the first texture is prepared, so that a texture can
// load what is wanted together. Shapes drawn ahead are dropped in between: they get no id and are
// never sent.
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
  look_.parts.clear();
  for (const Shape& shape : shapes_) look_.parts.push_back({shape.state, shape.first, shape.count});
  look_.vertices = vertices_;
}

namespace {

/// Whether an eye could tell them apart. Beneath these a change is too slight to see.
bool LookAlike(std::span<const Vertex> one, std::span<const Vertex> other) {
  // A corner must move less than a pixel along each axis and a colour part differ by at most 2.
  // Texture coordinates must match exactly.
  constexpr float kPixel = 1;
  constexpr int kShade = 3;
  const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) < kShade; };
  return std::ranges::equal(one, other, [&](const Vertex& a, const Vertex& b) {
    return glm::all(glm::lessThan(glm::abs(a.position - b.position), Vec2(kPixel))) && a.uv == b.uv &&
           near(a.color.r, b.color.r) && near(a.color.g, b.color.g) && near(a.color.b, b.color.b) &&
           near(a.color.a, b.color.a);
  });
}

}  // namespace

/// Marks where this frame's shapes differ from those on the screen. Shapes are paired from the front and from the back
/// while they stay alike in kind; all between is marked. A paired shape that changed too little to see keeps its place
/// on the screen in `look_`, so that what moves or fades slowly is drawn as often as that shows.
Damage Painter::Compare() {
  Damage damage(look_.size);
  if (look_.size != shown_.size || look_.background != shown_.background ||
      look_.textureChanges != shown_.textureChanges) {
    damage.MarkAll();
    return damage;
  }
  std::vector<Look::Part>&mine = look_.parts, &theirs = shown_.parts;
  const auto sameKind = [&](std::size_t one, std::size_t other) {
    return mine[one].state == theirs[other].state && mine[one].count == theirs[other].count;
  };
  // The pairs from the back stop where those from the front end, so no shape is paired twice. With
  // A B C D now and A C D shown, all of different kinds, A pairs from the front, C and D from the
  // back, and B alone is marked.
  const std::size_t most = std::min(mine.size(), theirs.size());
  std::size_t front = 0, back = 0;
  while (front < most && sameKind(front, front)) ++front;
  while (back < most - front && sameKind(mine.size() - 1 - back, theirs.size() - 1 - back)) ++back;
  const auto pair = [&](std::size_t one, std::size_t other) {
    const std::span<const Vertex> now = look_.VerticesOf(mine[one]), shown = shown_.VerticesOf(theirs[other]);
    if (!LookAlike(now, shown)) {
      // Both places are marked: the new one to draw the shape, the old one to clear it away.
      damage.Mark(now);
      damage.Mark(shown);
    } else {
      // Keeping the shown place lets small steps add up: at 0.4 pixels a frame, the third frame is
      // 1.2 away and is drawn. The copy fits because paired shapes have equal counts.
      std::ranges::copy(shown, look_.vertices.begin() + static_cast<std::ptrdiff_t>(mine[one].first));
    }
  };
  for (std::size_t index = 0; index < front; ++index) pair(index, index);
  for (std::size_t index = 1; index <= back; ++index) pair(mine.size() - index, theirs.size() - index);
  for (std::size_t index = front; index < mine.size() - back; ++index) damage.Mark(look_.VerticesOf(mine[index]));
  for (std::size_t index = front; index < theirs.size() - back; ++index) damage.Mark(shown_.VerticesOf(theirs[index]));
  return damage;
}

void Painter::TrimQuads(Pixels frameSize) {
  Trimmer trimmer(frameSize);
  // Goes from the last shape to the first, so that a quad meets the trimmer after those drawn over
  // it.
  for (std::size_t index = shapes_.size(); index-- > 0;) {
    Shape& shape = shapes_[index];
    if (!shape.quad) continue;
    // Points into the list that `Trim` appends to, so it must not be used after that call.
    const Vertex* corners = &vertices_[shape.first];
    // One corner's alpha speaks for the quad, as `DrawQuad` gives all its corners the same tint.
    const Trimmer::Quad quad{.corners = {corners[0], corners[1], corners[2], corners[5]},
                             .texture = shape.fill.texture,
                             .mayHide = corners[0].color.a == 255 && shape.state.mask == 0 && !shape.state.clip};
    const std::size_t end = vertices_.size();
    if (!trimmer.Trim(quad, vertices_)) continue;
    // The shape now refers to the vertices just appended; its first six stay in the list unused. A
    // count of 0 is skipped when batches are sent.
    shape.first = end;
    shape.count = vertices_.size() - end;
  }
}

void Painter::SendBatches(const Rect& area) {
  const auto shows = [&](const Shape& shape) {
    return shape.count > 0 && Damage::Bounds(std::span(vertices_).subspan(shape.first, shape.count)).Overlaps(area);
  };
  for (auto shape = shapes_.begin(); shape != shapes_.end();) {
    DrawState state = shape->state;
    batch_.clear();
    // Only neighbours with equal states are joined, which keeps the drawing order: states A A B A
    // make three batches.
    for (; shape != shapes_.end() && shape->state == state; ++shape) {
      if (!shows(*shape)) continue;
      const auto vertices = std::span(vertices_).subspan(shape->first, shape->count);
      batch_.insert(batch_.end(), vertices.begin(), vertices.end());
    }
    // Narrowed only once the run is gathered, because the loop above compares shapes with the
    // state as they hold it.
    state.clip = state.clip ? state.clip->Within(area) : area;
    if (!batch_.empty()) device_.DrawTriangles(batch_, state);
  }
}
