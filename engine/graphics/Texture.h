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

  /// Frees the device's copies of all baked pictures; those still in use come back when next drawn.
  static void ReleaseFileTextures();

 protected:
  Texture();

  void Release();

  GraphicsDevice& device_;
  TextureId id_ = 0;
};

/// A page of a baked picture.
class FileTexture : public Texture {
 public:
  explicit FileTexture(std::string path) : path_(std::move(path)) {}

  TextureId Prepare() override;
  /// Decodes the file anew. One that is absent or damaged is reported, and gives a single clear pixel.
  Bitmap Read() const;

 private:
  std::string path_;
};

/// Pixels that were made at run time and never change.
class BitmapTexture : public Texture {
 public:
  explicit BitmapTexture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  TextureId Prepare() override;

 private:
  Bitmap bitmap_;
};
