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

Bitmap ReadPage(const std::string& file) {
  if (std::optional<Bitmap> bitmap = Decode(Content::Read(file).value_or(""))) return std::move(*bitmap);
  Log::Missing("picture {} (absent or damaged)", file);
  return Bitmap(Pixels(1));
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
    texture->Release(texture->halfId_);
  }
}

Bitmap FileTexture::Read() const { return ReadPage(path_ + ".webp"); }

TextureId FileTexture::Upload(const Bitmap& bitmap, bool mipmaps) {
  Service<UploadedFiles>().textures.push_back(this);
  return device_.CreateTexture(bitmap, mipmaps);
}

// The half page and its smaller levels are the full page's mipmaps.
TextureId FileTexture::Prepare() { return id_ != 0 ? id_ : id_ = Upload(Read(), false); }

TextureId FileTexture::PrepareShrunk(float shrinkage) {
  // Near the limit, whichever is there already will do: a puppet that breathes must not load both.
  constexpr float kLimit = 1.87F, kLeeway = 0.3F;
  const float limit = kLimit + (id_ != 0 ? kLeeway : 0) - (halfId_ != 0 ? kLeeway : 0);
  if (shrinkage < limit) return Prepare();
  return halfId_ != 0 ? halfId_ : halfId_ = Upload(ReadPage(path_ + ".half.webp"), true);
}

TextureId BitmapTexture::Prepare() {
  if (id_ == 0) id_ = device_.CreateTexture(std::exchange(bitmap_, {}), false);
  return id_;
}
