#include "engine/graphics/Texture.h"

#include <webp/decode.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Content.h"

namespace {

/// Baked pictures are kept for the whole run, so these never dangle.
struct UploadedFiles {
  std::vector<FileTexture*> textures;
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

Bitmap Halved(Bitmap whole) {
  if (whole.size.x < 2 || whole.size.y < 2) return whole;
  Bitmap half(whole.size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const Rgba* upper = &whole.at(0, 2 * y);
    const Rgba* lower = &whole.at(0, 2 * y + 1);
    for (int x = 0; x < half.size.x; ++x, upper += 2, lower += 2) {
      const auto mean = [&](std::uint8_t Rgba::*part) {
        return static_cast<std::uint8_t>((upper[0].*part + upper[1].*part + lower[0].*part + lower[1].*part + 2) / 4);
      };
      half.at(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
    }
  }
  return half;
}

}  // namespace

Texture::Texture() : device_(Engine::Current().platform().graphics) {}

Texture::~Texture() { Release(id_); }

void Texture::Release(TextureId& id) {
  if (id != 0) device_.DestroyTexture(std::exchange(id, 0));
}

void FileTexture::ReleaseAll() {
  for (FileTexture* texture : std::exchange(Service<UploadedFiles>().textures, {})) {
    texture->Release(texture->id_);
    texture->Release(texture->smallId_);
  }
}

Bitmap FileTexture::Read() const {
  if (std::optional<Bitmap> bitmap = Decode(Content::Read(path_).value_or(""))) return std::move(*bitmap);
  Log::Missing("picture {} (absent or damaged)", path_);
  return Bitmap(Pixels(1));
}

TextureId FileTexture::Upload(const Bitmap& bitmap) {
  Service<UploadedFiles>().textures.push_back(this);
  return device_.CreateTexture(bitmap, true);
}

TextureId FileTexture::Prepare() { return id_ != 0 ? id_ : id_ = Upload(Read()); }

TextureId FileTexture::PrepareShrunk(float shrinkage) {
  // The gap between the two keeps a breathing puppet from asking for the whole page after all.
  constexpr float kEnoughToHalve = 1.87F;
  constexpr float kMostEnlargement = 1.2F;
  if (id_ != 0) return id_;
  if (smallId_ != 0) return shrinkage * kMostEnlargement >= smallShrinkage_ ? smallId_ : Prepare();
  if (shrinkage < kEnoughToHalve) return Prepare();
  const bool twice = shrinkage >= 2 * kEnoughToHalve;
  smallShrinkage_ = twice ? 4 : 2;
  return smallId_ = Upload(twice ? Halved(Halved(Read())) : Halved(Read()));
}

TextureId BitmapTexture::Prepare() {
  if (id_ == 0) id_ = device_.CreateTexture(std::exchange(bitmap_, {}), false);
  return id_;
}
