/*
 * Turns a tree of SVGs into picture files and WebP pages, and bakes again only what has changed.
 * BakeFolder first removes the output of sources that are gone, then lets several threads run
 * BakePicture, which parses, paints, packs, describes and writes one file. A picture's first line
 * is a stamp of the recipe and a hash of the source. The picture is written after its pages, so a
 * stamp that matches means that the baking got to its end. The threads share the index of the next
 * file and the report, which a mutex guards.
 */
#include "tools/bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "tools/bake/Atlas.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise it whenever the same SVG would bake differently.
constexpr int kRecipe = 3;
/// Each page also comes at half its size, which is all that a picture drawn small has to load.
constexpr std::string_view kHalf = ".half";
constexpr double kSvgUnitsPerWorldUnit = 100;

// A file that cannot be opened reads as empty. BakePicture relies on this for a picture that has
// not been baked yet.
std::string ReadFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

/// Whole or not at all, so that an interrupted build leaves nothing that looks finished.
void WriteFile(const fs::path& path, const std::string& bytes) {
  // The draft lies beside its target, so the rename stays within one file system. The flush makes
  // a failed write show in the check, and the stream is closed before the rename.
  const fs::path draft = path.string() + ".draft";
  if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(draft, path);
}

std::vector<fs::path> FilesBeneath(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  // On a first run there is no output folder yet, and iterating over it would throw.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path().lexically_relative(folder));
  }
  return files;
}

// For cast/tumka.picture, page 0 and the half variant, this gives cast/tumka.0.half.webp.
fs::path PagePath(fs::path picture, std::size_t page, std::string_view variant = "") {
  return picture.replace_extension(fmt::format("{}{}.webp", page, variant));
}

// The picture goes first, so that an interrupted removal leaves no stamp without its pages. The
// loop ends at the first page number that has no file, so pages must be numbered from 0 without a
// gap.
void RemoveBaked(const fs::path& picture) {
  fs::remove(picture);
  for (std::size_t page = 0; fs::remove(PagePath(picture, page)); ++page) fs::remove(PagePath(picture, page, kHalf));
}

/// In world units, whose y points up.
std::string WorldOffset(Point from, Point to) {
  // From (0, 0) to (250, 100) this gives 2.5, -1.
  return fmt::format("{:.7g}, {:.7g}", (to.x - from.x) / kSvgUnitsPerWorldUnit,
                     (from.y - to.y) / kSvgUnitsPerWorldUnit);
}

std::string DescribePiece(const Piece& piece, const Cutout& cutout, const std::optional<Atlas::Place>& place) {
  std::string text = fmt::format("name: {:?}, parent: {}, pivot: [{}], hidden: {}", piece.name, piece.parent,
                                 WorldOffset({}, piece.pivot), piece.hidden);
  if (!place) return text;
  // The bounds are the lower left and upper right corners as seen from the pivot. With the pivot
  // at (50, 50) and a box of 100 by 100 at the origin, they are -0.5, -0.5, 0.5, 0.5.
  const Box& box = cutout.box;
  return fmt::format("{}, page: {}, pixels: [{}, {}, {}, {}], bounds: [{}, {}]", text, place->page, place->x, place->y,
                     cutout.image.width, cutout.image.height, WorldOffset(piece.pivot, {box.x, box.y + box.height}),
                     WorldOffset(piece.pivot, {box.x + box.width, box.y}));
}

std::string Describe(const Drawing& drawing, const std::vector<Cutout>& cutouts, const Atlas& atlas) {
  std::string sizes;
  for (const Image& page : atlas.pages)
    sizes += fmt::format("{}[{}, {}]", sizes.empty() ? "" : ", ", page.width, page.height);
  std::string text = fmt::format("pages: [{}]\npieces:\n", sizes);
  // Pieces, cutouts and places go by the same index, and a parent is such an index too, so the
  // order must be kept.
  for (std::size_t index = 0; index < cutouts.size(); ++index) {
    text += fmt::format("  - {{{}}}\n", DescribePiece(drawing.pieces[index], cutouts[index], atlas.places[index]));
  }
  return text;
}

/// False if the picture was up to date, which its first line tells.
bool BakePicture(const fs::path& source, const fs::path& picture) {
  const std::string svg = ReadFile(source);
  const std::string stamp = fmt::format("# Baked by recipe {} from {:016x}\n", kRecipe, std::hash<std::string>()(svg));
  if (ReadFile(picture).starts_with(stamp)) return false;
  // The old output goes before the parsing, so a source with a mistake has no stamp and is tried
  // and reported again on the next run.
  RemoveBaked(picture);

  const Drawing drawing = Drawing::Parse(svg, source.stem());
  const std::vector<Cutout> cutouts = PaintPieces(drawing);
  Atlas atlas = Atlas::Pack(cutouts);
  const std::string description = Describe(drawing, cutouts, atlas);
  fs::create_directories(picture.parent_path());
  for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
    // The half is made first, because the next line moves the full page out of the atlas.
    WriteFile(PagePath(picture, page, kHalf), EncodePage(Halved(atlas.pages[page])));
    WriteFile(PagePath(picture, page), EncodePage(std::move(atlas.pages[page])));
  }
  WriteFile(picture, stamp + description);
  return true;
}

// Each thread takes the next index until none is left, so a slow file does not hold up the others.
// The threads join as their vector is destroyed, hence the return means that all files are done.
// The action must not throw, since an exception that leaves a thread ends the program.
template <class Action>
void ForEachInParallel(const std::vector<fs::path>& files, Action action) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < files.size(); index = next++) action(files[index]);
  };
  std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
  for (std::jthread& thread : threads) thread = std::jthread(work);
}

}  // namespace

Report BakeFolder(const fs::path& source, const fs::path& output) {
  for (const fs::path& picture : FilesBeneath(output, ".picture")) {
    if (!fs::exists((source / picture).replace_extension("svg"))) RemoveBaked(output / picture);
  }
  Report report;
  std::mutex mutex;
  ForEachInParallel(FilesBeneath(source, ".svg"), [&](const fs::path& name) {
    try {
      const bool baked = BakePicture(source / name, (output / name).replace_extension("picture"));
      // Locked only after the baking, which would otherwise run one file at a time.
      const std::scoped_lock lock(mutex);
      report.baked += baked ? 1 : 0;
    } catch (const std::exception& failure) {
      const auto* mistake = dynamic_cast<const SvgError*>(&failure);
      const std::scoped_lock lock(mutex);
      report.errors.push_back(
          fmt::format("{}:{}: {}", (source / name).string(), mistake != nullptr ? mistake->line : 1, failure.what()));
    }
  });
  // Threads finish in no fixed order; sorting gives the same report each time.
  std::ranges::sort(report.errors);
  return report;
}

}  // namespace bake
