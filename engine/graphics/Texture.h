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

/// A page of a baked picture. As long as it is only drawn small, the device holds only a small copy.
class FileTexture : public Texture {
 public:
  explicit FileTexture(std::string path) : path_(std::move(path)) {}
  ~FileTexture() override { Release(smallId_); }

  /// Frees the device's copies of all baked pictures; those still in use come back when next drawn.
  static void ReleaseAll();

  TextureId Prepare() override;
  TextureId PrepareShrunk(float shrinkage) override;
  /// Decodes the file anew. One that is absent or damaged is reported, and gives a single clear pixel.
  Bitmap Read() const;

 private:
  TextureId Upload(const Bitmap& bitmap);

  std::string path_;
  TextureId smallId_ = 0;
  float smallShrinkage_ = 1;
};

/// Pixels that were made at run time and never change.
class BitmapTexture : public Texture {
 public:
  explicit BitmapTexture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  TextureId Prepare() override;

 private:
  Bitmap bitmap_;
};
