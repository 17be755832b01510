#pragma once

#include <string>

#include "engine/graphics/GraphicsDevice.h"

/// Pixels on the graphics device. They get there when first drawn, so a run that draws nothing decodes nothing.
class Texture {
 public:
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  /// Brings the device up to date.
  virtual TextureId Prepare() = 0;
  /// The same, for drawing it so small that that many of its pixels fall on the width of one of the screen's.
  virtual TextureId PrepareShrunk(float /*shrinkage*/) { return Prepare(); }

 protected:
  Texture();

  void Release(TextureId& id);

  GraphicsDevice& device_;
  TextureId id_ = 0;
};

/// A page of a baked picture. It is baked at full and at half size, and each is loaded only if it is needed.
class FileTexture : public Texture {
 public:
  /// The path is without the extension.
  explicit FileTexture(std::string path) : path_(std::move(path)) {}
  ~FileTexture() override { Release(halfId_); }

  /// Frees the device's copies of all baked pictures; those still in use come back when next drawn.
  static void ReleaseAll();

  TextureId Prepare() override;
  TextureId PrepareShrunk(float shrinkage) override;
  /// Decodes the file anew. One that is absent or damaged is reported, and gives a single clear pixel.
  Bitmap Read() const;

 private:
  TextureId Upload(const Bitmap& bitmap, bool mipmaps);

  std::string path_;
  TextureId halfId_ = 0;
};

/// Pixels that were made at run time and never change.
class BitmapTexture : public Texture {
 public:
  explicit BitmapTexture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  TextureId Prepare() override;

 private:
  Bitmap bitmap_;
};
