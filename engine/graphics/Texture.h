#pragma once

#include "engine/graphics/Coverage.h"
#include "engine/graphics/GraphicsDevice.h"

/// Pixels on the graphics device. They get there when first drawn, so a run that draws nothing decodes nothing.
class Texture {
 public:
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  /// Brings the device up to date.
  virtual TextureId Prepare() = 0;
  /// The same, for drawing it at a size at which its whole width and height would span that many pixels.
  virtual TextureId PrepareFor(Vec2 /*span*/) { return Prepare(); }
  /// Announces a `PrepareFor`, so that a frame's textures can be made ready together.
  virtual void Want(Vec2 /*span*/) {}
  /// Announces a `PrepareFor` in a frame to come, so that the texture can be made ready in the background.
  virtual void Foresee(Vec2 /*span*/) {}
  /// Known once it is prepared.
  virtual Cover CoverOf(const Rect& /*uv*/) const { return Cover::Some; }

  /// Counts every change to pixels on the device, so that a frame can be told from the last by what it draws alone.
  static std::uint64_t Changes();

 protected:
  Texture();

  TextureId Create(std::span<const Bitmap> levels);
  void Update(const Bitmap& bitmap, Pixels min, Pixels end);
  void Release(TextureId& id);

  GraphicsDevice& device_;
  TextureId id_ = 0;
};

/// Pixels that were made at run time and never change.
class BitmapTexture : public Texture {
 public:
  explicit BitmapTexture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  TextureId Prepare() override;

 private:
  Bitmap bitmap_;
};
