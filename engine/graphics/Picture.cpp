#include "engine/graphics/Picture.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/graphics/FileTexture.h"
#include "engine/resources/Content.h"

namespace {

struct KnownPictures {
  std::map<std::string, Picture> byName;
};

struct Page {
  std::shared_ptr<Texture> texture;
  Vec2 size;
};

SpriteRef ReadSprite(const Data& piece, std::string name, const std::vector<Page>& pages) {
  if (!piece["page"]) return nullptr;
  const Page& page = pages.at(piece["page"].integer());
  const auto [corner, size] = ReadAs<Rect>(piece["pixels"]);
  const Rect uv{corner / page.size, (corner + size) / page.size};
  const Rect bounds = ReadAs<Rect>(piece["bounds"]);
  return std::make_shared<Sprite>(Sprite{std::move(name), page.texture, uv, bounds, size.x / bounds.size().x});
}

Picture ReadPicture(const std::string& name, const Data& index) {
  std::vector<Page> pages;
  for (const Vec2& size : ReadAs<std::vector<Vec2>>(index["pages"])) {
    pages.push_back({std::make_shared<FileTexture>(fmt::format("{}.{}", name, pages.size()), Pixels(size)), size});
  }
  Picture picture;
  const Data pieces = index["pieces"];
  for (const Data& piece : pieces.items()) {
    const bool top = picture.pieces.empty();
    const int parent = piece["parent"].integer();
    if (!top && (parent < 0 || parent >= std::ssize(picture.pieces))) piece.Fail("a piece must follow its parent");
    const std::string pieceName = piece["name"].text();
    picture.pieces.push_back({pieceName, parent, ReadAs<Vec2>(piece["pivot"]), piece["hidden"].flag(),
                              ReadSprite(piece, top ? FileStem(name + ".svg") : pieceName, pages)});
  }
  if (picture.pieces.empty()) index.Fail("a picture without pieces");
  return picture;
}

}  // namespace

const Picture* Picture::Find(const std::string& name) {
  auto& known = Service<KnownPictures>().byName;
  if (const auto found = known.find(name); found != known.end()) return &found->second;
  const std::optional<Data> index = Content::ParseOnce(name + std::string(kExtension));
  return index ? &known.emplace(name, ReadPicture(name, *index)).first->second : nullptr;
}

SpriteRef FindSprite(std::string_view name) {
  const std::size_t hash = name.find('#');
  const Picture* picture = Picture::Find(std::string(name.substr(0, hash)));
  if (picture == nullptr) return nullptr;
  if (hash == std::string_view::npos) return picture->pieces.size() == 1 ? picture->pieces.front().sprite : nullptr;
  const auto piece = std::ranges::find(picture->pieces, name.substr(hash + 1), &Picture::Piece::name);
  return piece != picture->pieces.end() ? piece->sprite : nullptr;
}

void Codec<SpriteRef>::Read(SpriteRef& value, const Data& data, const Scope&) {
  value = data ? FindSprite(data.text()) : nullptr;
  if (!data || value) return;
  const bool inPieces = Picture::Find(data.text()) != nullptr;
  data.Fail(fmt::format("no sprite '{}'{}", data.text(), inPieces ? ": it has pieces, so it is a `picture`" : ""));
}
