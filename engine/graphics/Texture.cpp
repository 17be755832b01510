#include "engine/graphics/Texture.h"

#include <webp/decode.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Content.h"

namespace {

/// Baked pictures are kept for the whole run, so these never dangle.
struct UploadedFiles {
  std::vector<Texture*> textures;
};

std::optional<Bitmap> Decode(const std::string& file) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK) {
    return std::nullopt;
  }
  Bitmap bitmap({config.input.width, config.input.height});
  config.output.colorspace = MODE_rgbA;  // Premultiplied.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {.rgba = &bitmap.pixels.front().r,
                          .stride = bitmap.size.x * static_cast<int>(sizeof(Rgba)),
                          .size = bitmap.pixels.size() * sizeof(Rgba)};
  if (WebPDecode(bytes, file.size(), &config) != VP8_STATUS_OK) return std::nullopt;
  return bitmap;
}

}  // namespace

Texture::Texture() : device_(Engine::Current().platform().graphics) {}

Texture::~Texture() { Release(); }

void Texture::Release() {
  if (id_ != 0) device_.DestroyTexture(std::exchange(id_, 0));
}

void Texture::ReleaseFileTextures() {
  for (Texture* texture : std::exchange(Service<UploadedFiles>().textures, {})) texture->Release();
}

Bitmap FileTexture::Read() const {
  if (std::optional<Bitmap> bitmap = Decode(Content::Read(path_).value_or(""))) return std::move(*bitmap);
  Log::Missing("picture {} (absent or damaged)", path_);
  return Bitmap(Pixels(1));
}

TextureId FileTexture::Prepare() {
  if (id_ != 0) return id_;
  Service<UploadedFiles>().textures.push_back(this);
  return id_ = device_.CreateTexture(Read(), true);
}

TextureId BitmapTexture::Prepare() {
  if (id_ == 0) id_ = device_.CreateTexture(std::exchange(bitmap_, {}), false);
  return id_;
}
