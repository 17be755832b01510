#include "tools/bake/Atlas.h"

#include <algorithm>
#include <cmath>

#include <stb_rect_pack.h>
#include <webp/encode.h>

namespace bake {
namespace {

/// Cutouts lie on a grid of cells that shrink to one pixel at the third mip level, half a cell from their borders. Down
/// to that level, filtering never reaches a neighbour.
constexpr int kCell = 8;
constexpr int kPadding = kCell / 2;
constexpr int kPageCells = 2048 / kCell;

int Cells(int pixels) { return (pixels + 2 * kPadding + kCell - 1) / kCell; }

bool IsLarge(const stbrp_rect& slot) {
  return std::max(slot.w, slot.h) > kPageCells / 2 || slot.w * slot.h > kPageCells * kPageCells / 8;
}

/// The padding repeats the image's edge, so a solid edge stays solid and a clear one clear.
void CopyPadded(const Image& image, const stbrp_rect& slot, Image& page) {
  for (int y = 0; y < slot.h * kCell; ++y) {
    const std::uint32_t* from = image.row(std::clamp(y - kPadding, 0, image.height - 1));
    std::uint32_t* to = page.row(slot.y * kCell + y) + slot.x * kCell;
    std::uint32_t* const end = to + std::ptrdiff_t{slot.w} * kCell;
    to = std::fill_n(to, kPadding, from[0]);
    to = std::copy_n(from, image.width, to);
    std::fill(to, end, from[image.width - 1]);
  }
}

void AddPage(const std::vector<stbrp_rect>& slots, const std::vector<Cutout>& cutouts, Atlas& atlas) {
  int width = 0, height = 0;
  for (const stbrp_rect& slot : slots) {
    width = std::max(width, slot.x + slot.w);
    height = std::max(height, slot.y + slot.h);
  }
  const int number = static_cast<int>(atlas.pages.size());
  Image& page = atlas.pages.emplace_back(width * kCell, height * kCell);
  for (const stbrp_rect& slot : slots) {
    CopyPadded(cutouts[slot.id].image, slot, page);
    atlas.places[slot.id] = {number, slot.x * kCell + kPadding, slot.y * kCell + kPadding};
  }
}

/// Takes as many slots as fit on one roughly square page out of `waiting`.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
  int area = 0, widest = 0;
  for (const stbrp_rect& slot : waiting) {
    area += slot.w * slot.h;
    widest = std::max(widest, slot.w);
  }
  const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.1), widest, kPageCells);
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kPageCells, nodes.data(), width);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
  const auto packed = [](const stbrp_rect& slot) { return slot.was_packed != 0; };
  std::vector<stbrp_rect> placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), packed);
  std::erase_if(waiting, packed);
  return placed;
}

std::uint32_t WithStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto part = [&](int shift) {
    return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | part(16) | part(8) | part(0);
}

}  // namespace

Atlas Atlas::Pack(const std::vector<Cutout>& cutouts) {
  Atlas atlas;
  atlas.places.resize(cutouts.size());
  std::vector<stbrp_rect> small;
  for (int index = 0; index < std::ssize(cutouts); ++index) {
    const Image& image = cutouts[index].image;
    if (image.empty()) continue;
    const stbrp_rect slot{.id = index, .w = Cells(image.width), .h = Cells(image.height)};
    if (IsLarge(slot)) {
      AddPage({slot}, cutouts, atlas);
    } else {
      small.push_back(slot);
    }
  }
  while (!small.empty()) AddPage(FillPage(small), cutouts, atlas);
  return atlas;
}

Image Halved(const Image& page) {
  Image half(page.width / 2, page.height / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint32_t* upper = page.row(2 * y);
    const std::uint32_t* lower = page.row(2 * y + 1);
    for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
      for (const int shift : {0, 8, 16, 24}) {
        const auto part = [shift](std::uint32_t pixel) { return pixel >> shift & 255; };
        half.row(y)[x] |= (part(upper[0]) + part(upper[1]) + part(lower[0]) + part(lower[1]) + 2) / 4 << shift;
      }
    }
  }
  return half;
}

std::string EncodePage(Image page) {
  // Pages are decoded while a scene loads: a stronger compression takes longer to bake, but is decoded in a quarter
  // of the time, since most of the decoding is reading the compressed bits.
  constexpr int kCompressionLevel = 6;
  std::ranges::transform(page.pixels, page.pixels.begin(), WithStraightAlpha);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kCompressionLevel) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp is of another version");
  }
  std::string bytes;
  picture.use_argb = 1;
  picture.argb = page.row(0);
  picture.width = picture.argb_stride = page.width;
  picture.height = page.height;
  picture.custom_ptr = &bytes;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(data, data + size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("a page could not be encoded");
  return bytes;
}

}  // namespace bake
