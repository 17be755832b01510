#include "engine/graphics/Texture.h"

#include <utility>

#include "engine/Engine.h"

Texture::Texture() : device_(Engine::Current().platform().graphics) {}

Texture::~Texture() { Release(id_); }

void Texture::Release(TextureId& id) {
  if (id != 0) device_.DestroyTexture(std::exchange(id, 0));
}

TextureId BitmapTexture::Prepare() {
  if (id_ != 0) return id_;
  id_ = device_.CreateTexture({&bitmap_, 1});
  bitmap_ = {};
  return id_;
}
