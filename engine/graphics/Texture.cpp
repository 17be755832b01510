/*
 * Makes, changes and destroys textures on the device, and counts new and changed pixels in one
 * shared number.
 */
#include "engine/graphics/Texture.h"

#include <utility>

#include "engine/Engine.h"

namespace {

struct DevicePixels {
  std::uint64_t changes = 0;
};

}  // namespace

Texture::Texture() : device_(Engine::Current().platform().graphics) {}

Texture::~Texture() { Release(id_); }

std::uint64_t Texture::Changes() { return Service<DevicePixels>().changes; }

TextureId Texture::Create(std::span<const Bitmap> levels) {
  // A new texture may take the name of one that is gone.
  ++Service<DevicePixels>().changes;
  return device_.CreateTexture(levels);
}

void Texture::Update(const Bitmap& bitmap, Pixels min, Pixels end) {
  ++Service<DevicePixels>().changes;
  device_.UpdateTexture(id_, bitmap, min, end);
}

void Texture::Release(TextureId& id) {
  // An id of 0 stands for no texture; it is cleared here, so a second release does nothing.
  if (id != 0) device_.DestroyTexture(std::exchange(id, 0));
}

TextureId BitmapTexture::Prepare() {
  if (id_ != 0) return id_;
  id_ = Create({&bitmap_, 1});
  // The device has the pixels now. The id set above keeps an emptied bitmap from being uploaded
  // later.
  bitmap_ = {};
  return id_;
}
