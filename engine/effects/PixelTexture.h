#pragma once

#include <memory>

#include "engine/graphics/Picture.h"
#include "engine/graphics/Texture.h"

class SpriteRenderer;

/// A texture whose pixels code reads and writes: straight alpha, row 0 at the bottom. Only the rectangle around what
/// has changed goes to the device, by itself, when it is next drawn.
class PixelTexture : public Texture {
 public:
  static constexpr float kPixelsPerUnit = 100;

  explicit PixelTexture(Pixels size, Rgba fill = {});

  /// Gives the renderer a private copy of its sprite, which looks the same, and answers that copy's pixels. A renderer
  /// that has its own already keeps it.
  static std::shared_ptr<PixelTexture> Of(SpriteRenderer& renderer);
  /// A sprite of the whole texture, with its pivot in the middle.
  static SpriteRef MakeSprite(const std::shared_ptr<PixelTexture>& texture);

  Pixels size() const { return size_; }
  bool Contains(Pixels pixel) const { return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size_.x && pixel.y < size_.y; }
  /// Where a point of the world lies, in pixels, when this covers the renderer's sprite. It may be outside.
  Vec2 PixelAt(const SpriteRenderer& renderer, Vec2 point) const;

  /// Row after row.
  const std::vector<Rgba>& pixels() const { return pixels_; }
  void SetPixels(std::vector<Rgba> pixels);
  // These throw for a pixel that is outside.
  Rgba Get(Pixels pixel) const { return pixels_[IndexOf(pixel)]; }
  void Set(Pixels pixel, Rgba color);

  /// Lets `paint(Rgba&)` change each pixel within `radius` of the line between two pixels, which may be the same.
  template <class Paint>
  void Stroke(Pixels from, Pixels to, int radius, Paint paint) {
    const Pixels min = glm::max(glm::min(from, to) - radius, Pixels(0));
    const Pixels end = glm::min(glm::max(from, to) + radius + 1, size_);
    const Reach reach(from, to, radius);
    for (int y = min.y; y < end.y; ++y) {
      Rgba* row = &pixels_[static_cast<std::size_t>(y) * size_.x];
      for (int x = min.x; x < end.x; ++x) {
        if (reach.Covers(x, y)) paint(row[x]);
      }
    }
    MarkChanged(min, end);
  }

  TextureId Prepare() override;

 private:
  class Reach {
   public:
    Reach(Pixels from, Pixels to, int radius);
    bool Covers(int x, int y) const {
      const float dx = static_cast<float>(x) - from_.x, dy = static_cast<float>(y) - from_.y;
      const float along = std::clamp((dx * way_.x + dy * way_.y) * inverseSquaredLength_, 0.F, 1.F);
      const float offX = dx - way_.x * along, offY = dy - way_.y * along;
      return offX * offX + offY * offY <= squaredRadius_;
    }

   private:
    Vec2 from_, way_;
    float inverseSquaredLength_, squaredRadius_;
  };

  std::size_t IndexOf(Pixels pixel) const;
  void MarkChanged(Pixels min, Pixels end);

  Pixels size_;
  std::vector<Rgba> pixels_;
  Pixels changedMin_, changedEnd_;
  Bitmap staged_;  ///< The pixels as the device wants them; empty until first drawn.
};
