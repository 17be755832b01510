/*
 * Keeps straight-alpha pixels in memory, bottom row first, and carries edits to the device only
 * when it next draws. Writers change `pixels_` and widen one rectangle, from `changedMin_` up to
 * but not including `changedEnd_`; equal corners mean that nothing waits. `Prepare` empties that
 * rectangle, premultiplies and flips its rows into `staged_`, then creates the device's texture or
 * updates just that part.
 */
#include "engine/effects/PixelTexture.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/graphics/FileTexture.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

// Adding 127 rounds to the nearest: 150 at alpha 100 gives 15127 / 255 = 59, where plain division
// would give 58.
Rgba Premultiplied(Rgba color) {
  const auto part = [&](int value) { return static_cast<std::uint8_t>((value * color.a + 127) / 255); };
  return {part(color.r), part(color.g), part(color.b), color.a};
}

/// A texture's rows run from the bottom up, a bitmap's from the top down.
std::shared_ptr<PixelTexture> CopyOf(const Bitmap& piece) {
  std::vector<Rgba> pixels;
  pixels.reserve(piece.pixels.size());
  for (int y = piece.size.y - 1; y >= 0; --y) {
    for (int x = 0; x < piece.size.x; ++x) pixels.push_back(Straight(piece.at(x, y)));
  }
  auto copy = std::make_shared<PixelTexture>(piece.size);
  copy->SetPixels(std::move(pixels));
  return copy;
}

const Sprite& SpriteOf(const SpriteRenderer& renderer) {
  if (!renderer.sprite) throw std::logic_error(renderer.object().Path() + " has no sprite to paint on");
  return *renderer.sprite;
}

}  // namespace

PixelTexture::PixelTexture(Pixels size, Rgba fill)
    : size_(glm::max(size, Pixels(1))),
      pixels_(static_cast<std::size_t>(size_.x) * size_.y, fill),
      changedEnd_(size_) {}

std::shared_ptr<PixelTexture> PixelTexture::Of(SpriteRenderer& renderer) {
  const Sprite& sprite = SpriteOf(renderer);
  // A second call ends here, so what was painted earlier stays.
  if (auto own = std::dynamic_pointer_cast<PixelTexture>(sprite.texture)) return own;
  // The cast throws `std::bad_cast` for a texture of any other kind.
  auto copy = CopyOf(dynamic_cast<const FileTexture&>(*sprite.texture).Read(sprite.uv));
  // A new sprite, as others may hold the old one. The copy has just the piece, so its uv is the
  // whole; the old bounds keep its size in the world.
  renderer.sprite = std::make_shared<Sprite>(Sprite{sprite.name, copy, {{0, 0}, {1, 1}}, sprite.bounds});
  return copy;
}

SpriteRef PixelTexture::MakeSprite(const std::shared_ptr<PixelTexture>& texture) {
  const Rect bounds = Rect::Around({}, Vec2(texture->size()) / kPixelsPerUnit);
  return std::make_shared<Sprite>(Sprite{"", texture, {{0, 0}, {1, 1}}, bounds});
}

Vec2 PixelTexture::PixelAt(const SpriteRenderer& renderer, Vec2 point) const {
  const Rect& bounds = SpriteOf(renderer).bounds;
  const Affine placement = renderer.Placement();
  // World to sprite space, to a share of the bounds, to pixels: with bounds from -1 to 1 and a
  // width of 200, a local x of 0.5 is pixel 150.
  return (Vec2(placement.Inverse().Point(Vec3(point, placement.origin.z))) - bounds.min) / bounds.size() * Vec2(size_);
}

void PixelTexture::SetPixels(std::vector<Rgba> pixels) {
  if (pixels.size() != pixels_.size()) {
    throw std::invalid_argument(fmt::format("{} pixels for a texture of {}x{}", pixels.size(), size_.x, size_.y));
  }
  pixels_ = std::move(pixels);
  MarkChanged({}, size_);
}

void PixelTexture::Set(Pixels pixel, Rgba color) {
  pixels_[IndexOf(pixel)] = color;
  MarkChanged(pixel, pixel + 1);
}

std::size_t PixelTexture::IndexOf(Pixels pixel) const {
  if (!Contains(pixel)) {
    throw std::out_of_range(fmt::format("no pixel ({}, {}) in a texture of {}x{}", pixel.x, pixel.y, size_.x, size_.y));
  }
  return static_cast<std::size_t>(pixel.y) * size_.x + pixel.x;
}

void PixelTexture::MarkChanged(Pixels min, Pixels end) {
  // A stroke wholly outside arrives with an empty or inverted rectangle, which must not be merged.
  if (end.x <= min.x || end.y <= min.y) return;
  // The emptied rectangle sits at (0, 0); merging with it would stretch each change to that
  // corner.
  const bool first = changedMin_ == changedEnd_;
  changedMin_ = first ? min : glm::min(changedMin_, min);
  changedEnd_ = first ? end : glm::max(changedEnd_, end);
}

TextureId PixelTexture::Prepare() {
  if (changedMin_ == changedEnd_) return id_;
  const Pixels min = std::exchange(changedMin_, {});
  const Pixels end = std::exchange(changedEnd_, {});
  if (id_ == 0) staged_ = Bitmap(size_);
  for (int y = min.y; y < end.y; ++y) {
    const Rgba* row = &pixels_[IndexOf({min.x, y})];
    std::transform(row, row + (end.x - min.x), &staged_.at(min.x, size_.y - 1 - y), Premultiplied);
  }
  if (id_ == 0) return id_ = Create({&staged_, 1});
  // The flip swaps the ends: of 64 rows, 10 up to 20 become 44 up to 54.
  Update(staged_, {min.x, size_.y - end.y}, {end.x, size_.y - min.y});
  return id_;
}

// When both ends are one pixel, the zero keeps `along` at 0 in `Covers`, so the stroke is a disc.
PixelTexture::Reach::Reach(Pixels from, Pixels to, int radius)
    : from_(from),
      way_(to - from),
      inverseSquaredLength_(from == to ? 0 : 1 / glm::dot(way_, way_)),
      squaredRadius_(static_cast<float>(radius * radius)) {}
