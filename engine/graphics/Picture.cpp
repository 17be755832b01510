/*
 * Turns a baked picture's index into pieces whose sprites share the page textures, and finds
 * sprites by name. `Picture::Find` reads an index when it is first asked for and keeps the result,
 * which `FindSprite` and the codec then build on; `Check` runs the same reader and discards what
 * it gives. Pages are read before pieces, since pieces refer to them by number. The readers report
 * bad values through `Data::Fail` and count on it not to return.
 */
#include "engine/graphics/Picture.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/graphics/FileTexture.h"
#include "engine/resources/Content.h"

namespace {

// `Find` hands out pointers into this map, which stay valid as pictures are added because a
// `std::map` does not move its elements.
struct KnownPictures {
  std::map<std::string, Picture> byName;
};

// The size is kept beside the texture to check pieces against it and to turn their pixels into uv.
struct Page {
  std::shared_ptr<Texture> texture;
  Pixels size;
};

/// Far more than the bake makes, and no more than a device takes.
constexpr int kLargestPage = 16'384;

/// Whole numbers, each at least `least`.
std::vector<int> ReadCounts(const Data& data, std::size_t count, int least, std::string_view expected) {
  const std::span<const Data> items = data.items();
  if (!data.isList() || items.size() != count) data.Fail(fmt::format("expected {}", expected));
  std::vector<int> counts;
  for (const Data& item : items) {
    counts.push_back(item.integer());
    if (counts.back() < least) {
      item.Fail(fmt::format("expected {} of at least {}, not {}", expected, least, counts.back()));
    }
  }
  // Exactly `count` numbers are here, so callers index them without a check.
  return counts;
}

Pixels ReadPageSize(const Data& data) {
  const std::vector<int> size = ReadCounts(data, 2, 1, "[width, height] in pixels");
  if (std::ranges::max(size) > kLargestPage) {
    data.Fail(fmt::format("a page is at most {} pixels wide and high", kLargestPage));
  }
  return {size[0], size[1]};
}

// The reference points into `pages`, so the list must not grow while it is in use.
const Page& ReadPage(const Data& data, const std::vector<Page>& pages) {
  const int page = data.integer();
  if (page < 0 || page >= std::ssize(pages)) {
    data.Fail(fmt::format("no page {}: the picture has {}", page, pages.size()));
  }
  return pages[page];
}

/// A piece's corner and size on its page, within which it must lie.
std::pair<Pixels, Pixels> ReadPixels(const Data& data, const Page& page) {
  const std::vector<int> place = ReadCounts(data, 4, 0, "[x, y, width, height] in pixels");
  // On a page 100 wide, a piece 20 wide may start at 80 at most. A piece larger than its page
  // makes the limit negative, which no corner can meet.
  const Pixels corner(place[0], place[1]), size(place[2], place[3]);
  // Subtracted rather than added: nothing here can overflow.
  if (glm::any(glm::lessThan(size, Pixels(1))) || glm::any(glm::greaterThan(corner, page.size - size))) {
    data.Fail(fmt::format("the pixels do not lie within their {}x{} page", page.size.x, page.size.y));
  }
  return {corner, size};
}

// Requiring min below max on both axes also keeps the width above zero, by which `ReadSprite`
// divides.
Rect ReadBounds(const Data& data) {
  const Rect bounds = ReadAs<Rect>(data);
  if (!glm::all(glm::lessThan(bounds.min, bounds.max))) {
    data.Fail("the bounds enclose nothing: left must be less than right, and bottom less than top");
  }
  return bounds;
}

SpriteRef ReadSprite(const Data& piece, std::string name, const std::vector<Page>& pages) {
  // A piece without a page has no shapes of its own and gets no sprite.
  if (!piece["page"]) return nullptr;
  const Page& page = ReadPage(piece["page"], pages);
  const auto [corner, size] = ReadPixels(piece["pixels"], page);
  // On a 200x100 page, a corner of (50, 20) and a size of (100, 40) give uv from (0.25, 0.2) to
  // (0.75, 0.6). The scale comes from the width alone: 100 pixels over 2 units are 50 per unit.
  const Rect uv{Vec2(corner) / Vec2(page.size), Vec2(corner + size) / Vec2(page.size)};
  const Rect bounds = ReadBounds(piece["bounds"]);
  return std::make_shared<Sprite>(Sprite{std::move(name), page.texture, uv, bounds, size.x / bounds.size().x});
}

Picture ReadPicture(const std::string& name, const Data& index) {
  index.AllowOnly({"pages", "pieces"});
  std::vector<Page> pages;
  for (const Data& page : index["pages"].items()) {
    const Pixels size = ReadPageSize(page);
    // Pages are numbered from 0 in the order of the index, which gives paths such as
    // "props/apple.0".
    pages.push_back({std::make_shared<FileTexture>(fmt::format("{}.{}", name, pages.size()), size), size});
  }
  Picture picture;
  const Data pieces = index["pieces"];
  for (const Data& piece : pieces.items()) {
    piece.AllowOnly({"name", "parent", "pivot", "hidden", "page", "pixels", "bounds"});
    const bool top = picture.pieces.empty();
    const int parent = piece["parent"].integer();
    // Each piece after the first may name only an earlier one, so a walk in order meets parents
    // before children and no cycle can arise. The first piece's parent is not checked.
    if (!top && (parent < 0 || parent >= std::ssize(picture.pieces))) piece.Fail("a piece must follow its parent");
    const std::string pieceName = piece["name"].text();
    picture.pieces.push_back({pieceName, parent, ReadAs<Vec2>(piece["pivot"]), piece["hidden"].flag(),
                              ReadSprite(piece, top ? FileStem(name + ".svg") : pieceName, pages)});
  }
  // Callers may thus take the first piece of any picture without looking.
  if (picture.pieces.empty()) pieces.Fail("a picture without pieces");
  return picture;
}

}  // namespace

const Picture* Picture::Find(const std::string& name) {
  auto& known = Service<KnownPictures>().byName;
  if (const auto found = known.find(name); found != known.end()) return &found->second;
  // A picture that is not found is not kept in the map, and one that fails to read throws before
  // anything is added.
  const std::optional<Data> index = Content::ParseOnce(name + std::string(kExtension));
  return index ? &known.emplace(name, ReadPicture(name, *index)).first->second : nullptr;
}

void Picture::Check(const std::string& index, const std::string& file) {
  ReadPicture(file.substr(0, file.size() - kExtension.size()), Data::Parse(index, file));
}

SpriteRef FindSprite(std::string_view name) {
  const std::size_t hash = name.find('#');
  const Picture* picture = Picture::Find(std::string(name.substr(0, hash)));
  if (picture == nullptr) return nullptr;
  // A name without a piece fits only a picture of a single piece. With a piece, the first of that
  // name is taken.
  if (hash == std::string_view::npos) return picture->pieces.size() == 1 ? picture->pieces.front().sprite : nullptr;
  const auto piece = std::ranges::find(picture->pieces, name.substr(hash + 1), &Picture::Piece::name);
  return piece != picture->pieces.end() ? piece->sprite : nullptr;
}

// Absent data gives no sprite without complaint; only a name that leads to none is an error.
void Codec<SpriteRef>::Read(SpriteRef& value, const Data& data, const Scope&) {
  value = data ? FindSprite(data.text()) : nullptr;
  if (!data || value) return;
  const bool inPieces = Picture::Find(data.text()) != nullptr;
  data.Fail(fmt::format("no sprite '{}'{}", data.text(), inPieces ? ": it has pieces, so it is a `picture`" : ""));
}
