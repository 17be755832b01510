#include "engine/graphics/Bitmap.h"

namespace {

Bitmap Halved(const Bitmap& bitmap) {
  // As with a mip level's size, an odd last row or column is dropped, and no side is less than one pixel.
  Bitmap half({std::max(bitmap.size.x / 2, 1), std::max(bitmap.size.y / 2, 1)});
  const std::ptrdiff_t right = bitmap.size.x > 1 ? 4 : 0, down = bitmap.size.y > 1 ? 4 * bitmap.size.x : 0;
  for (int y = 0; y < half.size.y; ++y) {
    const std::uint8_t* from = &bitmap.at(0, 2 * y).r;
    std::uint8_t* to = &half.at(0, y).r;
    for (int part = 0; part < 4 * half.size.x; ++part) {
      const std::uint8_t* corner = from + (part / 4 * 8) + (part % 4);
      to[part] = static_cast<std::uint8_t>((corner[0] + corner[right] + corner[down] + corner[down + right] + 2) / 4);
    }
  }
  return half;
}

}  // namespace

std::vector<Bitmap> WithMipLevels(Bitmap bitmap, int smaller) {
  std::vector<Bitmap> levels;
  levels.reserve(smaller + 1);
  levels.push_back(std::move(bitmap));
  while (smaller-- > 0) levels.push_back(Halved(levels.back()));
  return levels;
}
