/*
 * Collects captioned frames in cells and lays at most twelve of them out on one picture. Wants
 * picks frames by interval_, and Add halves the cells and doubles the interval when too many are
 * kept. Save then picks evenly from what is left.
 */
#include "tools/playtest/Sheet.h"

namespace playtest {
namespace {

constexpr int kColumns = 3, kRows = 4, kShown = kColumns * kRows;
constexpr int kMostKept = 3 * kShown;
constexpr int kCellWidth = 640, kGap = 2, kCaptionHeight = 24;
constexpr int kFirstInterval = 15;

}  // namespace

Sheet::Sheet(std::optional<std::int64_t> lastFrame)
    : interval_(lastFrame ? std::max<std::int64_t>(1, *lastFrame / kShown) : kFirstInterval) {}

void Sheet::Add(const Canvas& frame, const std::string& caption) {
  const int width = kCellWidth - 2 * kGap;
  const Pixels size(width, std::min(width * frame.size().y / frame.size().x, 2 * width));
  Canvas& cell = cells_.emplace_back(Pixels(kCellWidth, size.y + kCaptionHeight + kGap));
  cell.Write(caption, {8, kCaptionHeight - 6});
  cell.Place(frame, {kGap, kCaptionHeight}, size);
  if (cells_.size() < kMostKept) return;

  // Frames 15, 30 and so on to 540 become 30, 60 and so on to 540, all multiples of the doubled
  // interval, so the next one, 570, follows evenly.
  for (int index = 0; index < kMostKept / 2; ++index) cells_[index] = std::move(cells_[2 * index + 1]);
  cells_.erase(cells_.begin() + kMostKept / 2, cells_.end());
  interval_ *= 2;
}

void Sheet::Save(const std::string& path) const {
  const Pixels cell = cells_.at(0).size();
  const int kept = static_cast<int>(cells_.size()), shown = std::min(kept, kShown);
  Canvas sheet(cell * Pixels(kColumns, kRows));
  for (int index = 0; index < shown; ++index) {
    // The first and last cells are both shown: of 23 kept, 0, 2, 4 and so on to 22.
    const int pick = shown == 1 ? 0 : index * (kept - 1) / (shown - 1);
    sheet.Place(cells_[pick], cell * Pixels(index % kColumns, index / kColumns), cell);
  }
  sheet.Save(path);
}

}  // namespace playtest
