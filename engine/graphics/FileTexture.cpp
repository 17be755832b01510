#include "engine/graphics/FileTexture.h"

#include <deque>
#include <future>

#include <webp/decode.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/resources/Content.h"

namespace {

/// Bound the memory that decoding takes, which is some eight bytes a pixel.
constexpr int kMostPixelsDecoding = 4'000'000, kMostPixelsDecodingAhead = 2'000'000;

/// The half pages are baked with room for this many halvings; in smaller levels, neighbours would bleed into each
/// other.
constexpr int kHalfPageMipLevels = 2;

/// Decodes the part of a picture that `uv` covers, in shares of its size. Into RGB, a crop may start at any pixel.
std::optional<Bitmap> DecodeWebp(const std::string& file, const Rect& uv = {{0, 0}, {1, 1}}) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK) {
    return std::nullopt;
  }
  const Pixels whole(config.input.width, config.input.height);
  const Pixels corner = glm::clamp(Pixels(glm::round(uv.min * Vec2(whole))), Pixels(0), whole - 1);
  const Pixels end = glm::clamp(Pixels(glm::round(uv.max * Vec2(whole))), corner + 1, whole);
  config.options = {.use_cropping = 1,
                    .crop_left = corner.x,
                    .crop_top = corner.y,
                    .crop_width = end.x - corner.x,
                    .crop_height = end.y - corner.y};
  Bitmap bitmap(end - corner);
  config.output.colorspace = MODE_rgbA;  // Premultiplied.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {.rgba = &bitmap.pixels.front().r,
                          .stride = bitmap.size.x * static_cast<int>(sizeof(Rgba)),
                          .size = bitmap.pixels.size() * sizeof(Rgba)};
  if (WebPDecode(bytes, file.size(), &config) != VP8_STATUS_OK) return std::nullopt;
  return bitmap;
}

std::string ReadFile(const std::string& path) { return Content::Read(path).value_or(""); }

/// Stands in for a picture that cannot be decoded. The log is not for threads, so this is called on the main one.
Bitmap Clear(const std::string& path) {
  Log::Missing("picture {} (absent or damaged)", path);
  return Bitmap(Pixels(1));
}

}  // namespace

/// What is made of a page's pixels before the device takes them. On a decoding thread, it costs the frame nothing.
struct FileTexture::Decoded {
  Decoded(Bitmap bitmap, int smallerLevels)
      : coverage(bitmap), levels(WithMipLevels(std::move(bitmap), smallerLevels)) {}

  Coverage coverage;
  std::vector<Bitmap> levels;
};

/// Baked pictures are kept for the whole run, so these never dangle.
struct FileTexture::Copies {
  struct Ahead {
    Copy* copy;  ///< None once its scene has closed.
    int area;
    std::int64_t begun;  ///< The frame; a decoding is taken up in a later one, unless a frame must wait for it.
    std::future<std::optional<Decoded>> decoding;
  };

  std::vector<Copy*> wanted, uploaded;
  std::vector<Ahead> ahead;  ///< Being decoded for a frame to come.
};

// The half page and its smaller levels are the whole page's mipmaps.
FileTexture::FileTexture(const std::string& path, Pixels size)
    : whole_{this, path + ".webp", size, 0}, half_{this, path + ".half.webp", size / 2, kHalfPageMipLevels} {}

FileTexture::~FileTexture() {
  Release(whole_.id);
  Release(half_.id);
}

void FileTexture::ReleaseAll() {
  for (Copies::Ahead& ahead : Service<Copies>().ahead) ahead.copy = nullptr;
  for (Copy* copy : std::exchange(Service<Copies>().uploaded, {})) copy->page->Release(copy->id);
}

void FileTexture::LoadWanted() {
  std::vector<Copy*> copies = std::exchange(Service<Copies>().wanted, {});
  // Before the new pixels take room: a page that this frame draws at one size only needs no other.
  for (Copy* copy : copies) {
    Copy& other = copy->page->OtherThan(*copy);
    if (other.lastWanted != copy->lastWanted) copy->page->Unload(other);
  }
  UploadAhead(copies);
  std::erase_if(copies, [](const Copy* copy) { return copy->id != 0; });
  // The largest go first, while the device still holds little.
  std::ranges::stable_sort(copies, std::greater(), &Copy::area);
  std::deque<std::future<std::optional<Decoded>>> decoding;
  auto next = copies.begin();
  int pixels = 0;
  for (Copy* copy : copies) {
    for (; next != copies.end() && (decoding.empty() || pixels + (*next)->area() <= kMostPixelsDecoding); ++next) {
      pixels += (*next)->area();
      decoding.push_back(std::async(std::launch::async, Decode, ReadFile((*next)->path), (*next)->smallerLevels));
    }
    copy->page->Upload(*copy, decoding.front().get());
    decoding.pop_front();
    pixels -= copy->area();
  }
}

std::optional<FileTexture::Decoded> FileTexture::Decode(const std::string& file, int smallerLevels) {
  std::optional<Bitmap> bitmap = DecodeWebp(file);
  if (!bitmap) return std::nullopt;
  return Decoded(std::move(*bitmap), smallerLevels);
}

void FileTexture::Upload(Copy& copy, std::optional<Decoded> decoded) {
  if (!decoded) decoded.emplace(Clear(copy.path), copy.smallerLevels);
  Service<Copies>().uploaded.push_back(&copy);
  copy.id = Create(decoded->levels);
  coverage_ = std::move(decoded->coverage);
}

void FileTexture::UploadAhead(std::span<Copy* const> wanted) {
  std::erase_if(Service<Copies>().ahead, [&](Copies::Ahead& ahead) {
    const bool ready =
        ahead.begun < Time::Frame() && ahead.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!ready && (ahead.copy == nullptr || std::ranges::count(wanted, ahead.copy) == 0)) return false;
    if (ahead.copy != nullptr) ahead.copy->page->Upload(*ahead.copy, ahead.decoding.get());
    return true;
  });
}

void FileTexture::Foresee(Vec2 span) {
  UploadAhead({});
  // A page on the device at either size is left for the frame that draws it: it may never need both.
  if (whole_.id == 0 && half_.id == 0) DecodeAhead(CopyFor(span));
}

bool FileTexture::DecodingAhead(const Copy& copy) {
  return std::ranges::count(Service<Copies>().ahead, &copy, &Copies::Ahead::copy) > 0;
}

bool FileTexture::DecodeAhead(Copy& copy) {
  if (DecodingAhead(copy)) return true;
  auto& ahead = Service<Copies>().ahead;
  int pixels = copy.area();
  for (const Copies::Ahead& other : ahead) pixels += other.area;
  if (pixels > kMostPixelsDecodingAhead) return false;
  ahead.push_back({&copy, copy.area(), Time::Frame(),
                   std::async(std::launch::async, Decode, ReadFile(copy.path), copy.smallerLevels)});
  return true;
}

bool FileTexture::HalfStandsIn() {
  UploadAhead({});
  if (whole_.id != 0) return true;
  if (!DecodeAhead(whole_)) return false;
  half_.lastWanted = whole_.lastWanted;
  return true;
}

void FileTexture::Unload(Copy& copy) {
  if (copy.id == 0) return;
  std::erase(Service<Copies>().uploaded, &copy);
  Release(copy.id);
}

FileTexture::Copy& FileTexture::CopyFor(Vec2 span) {
  // Near the limit, whichever is there already will do: a puppet that breathes must not load both. Pieces of one page
  // drawn at different sizes share the whole copy once it is there, so that the half can go.
  constexpr float kLimit = 1.87F, kLeeway = 0.3F;
  const float limit = kLimit + (whole_.id != 0 ? kLeeway : half_.id != 0 ? -kLeeway : 0);
  const Vec2 shrinkage = Vec2(whole_.size) / span;
  return std::min(shrinkage.x, shrinkage.y) < limit ? whole_ : half_;
}

FileTexture::Copy& FileTexture::WantedFor(Vec2 span) {
  Copy& copy = CopyFor(span);
  copy.lastWanted = Time::Frame();
  return copy;
}

void FileTexture::Want(Vec2 span) {
  Copy& copy = WantedFor(span);
  if (copy.id != 0) return;
  if (&copy == &whole_ && half_.id != 0 && HalfStandsIn()) return;
  std::vector<Copy*>& wanted = Service<Copies>().wanted;
  if (std::ranges::count(wanted, &copy) == 0) wanted.push_back(&copy);
}

TextureId FileTexture::PrepareFor(Vec2 span) {
  const Copy& copy = WantedFor(span);
  Copy& other = OtherThan(copy);
  // Every piece of this frame has said what it wants by now; a page drawn by a second camera is wanted a frame later.
  if (other.lastWanted < copy.lastWanted - 1) Unload(other);
  if (copy.id == 0) Want(span);
  if (copy.id != 0) return copy.id;
  if (&copy == &whole_ && half_.id != 0 && DecodingAhead(whole_)) return half_.id;
  LoadWanted();
  return copy.id;
}

Bitmap FileTexture::Read(const Rect& uv) const {
  std::optional<Bitmap> bitmap = DecodeWebp(ReadFile(whole_.path), uv);
  return bitmap ? std::move(*bitmap) : Clear(whole_.path);
}
