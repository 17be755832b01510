/*
 * A partial clockwise fill is drawn as a fan of triangles, and anything else as up to nine slices,
 * cut by the border and the filled part. Both work in shares of the drawn area, counted from its
 * lower left corner, which Uv turns into texture coordinates.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"

REGISTER_COMPONENT(Image);

namespace {

/// One unit of an SVG is one unit of a canvas.
Vec2 OwnSize(const Sprite& sprite) { return sprite.bounds.size() * 100.F; }

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Extends<UiGraphic>()
      .Field("sprite", &Image::sprite)
      .Field("border", &Image::border)
      .Field("stretch", &Image::stretch)
      .Field("fill", &Image::fill_)
      .Field("fillFrom", &Image::fillFrom);
}

void Image::OnCreate() {
  SetFill(fill_);
  const Handle<UiRect> rect = object().Get<UiRect>();
  // Only a rectangle with a single anchor point and no size of its own takes the picture's size.
  if (sprite && rect && rect->anchor.min == rect->anchor.max && rect->size == Vec2(0)) rect->size = OwnSize(*sprite);
}

void Image::Draw(Painter& painter) {
  if (color.a <= 0 || fill_ <= 0) return;
  Texture* texture = sprite ? sprite->texture.get() : nullptr;
  if (fillFrom == FillFrom::Clockwise && fill_ < 1) {
    DrawSweep(painter, DrawnArea(), texture);
  } else {
    DrawSlices(painter, DrawnArea(), texture);
  }
}

Rect Image::DrawnArea() const {
  Rect whole = area();
  if (!sprite || stretch || border != Vec2(0)) return whole;
  const Vec2 room = whole.size() / OwnSize(*sprite);
  // The smaller ratio keeps the picture whole and in proportion: 200 by 100 in a square of 300
  // becomes 300 by 150.
  return Rect::Around(whole.centre(), OwnSize(*sprite) * std::min(room.x, room.y));
}

Rect Image::FilledPart(Rect area) const {
  // A quarter filled from the left of a width of 200 cuts 150 off the right. Clockwise cuts
  // nothing here.
  const Vec2 empty = area.size() * (1 - fill_);
  if (fillFrom == FillFrom::Left) area.max.x -= empty.x;
  if (fillFrom == FillFrom::Right) area.min.x += empty.x;
  if (fillFrom == FillFrom::Bottom) area.max.y -= empty.y;
  if (fillFrom == FillFrom::Top) area.min.y += empty.y;
  return area;
}

Vec2 Image::Uv(Vec2 share) const {
  // Shares count up from the bottom, texture rows down from the top.
  return sprite ? sprite->uv.min + sprite->uv.size() * Vec2(share.x, 1 - share.y) : Vec2();
}

void Image::DrawSlices(Painter& painter, const Rect& area, Texture* texture) const {
  // Corners shrink, keeping their shape, in a rectangle that is too small for them.
  const Vec2 room = area.size() / glm::max(2.F * border, Vec2(1e-3F));
  // A border of 20 in a width of 30 has room 0.75, so the corners become 15.
  const Vec2 corner = border * std::min({room.x, room.y, 1.F});
  // Taken from the full border, so a shrunken corner still shows its whole part of the picture.
  const Vec2 cornerShare = sprite ? border / OwnSize(*sprite) : Vec2();
  const std::array edges{area.min, area.min + corner, area.max - corner, area.max};
  const std::array shares{Vec2(0), cornerShare, 1.F - cornerShare, Vec2(1)};
  const Rect filled = FilledPart(area);

  for (int cell = 0; cell < 9; ++cell) {
    const auto slice = [x = cell % 3, y = cell / 3](const std::array<Vec2, 4>& cuts) {
      return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
    };
    const Rect place = slice(edges), source = slice(shares);
    const Rect shown = place.Within(filled);
    // Without a border the outer cells are empty. Skipping them also keeps uv from dividing by
    // zero.
    if (shown.size().x <= 0 || shown.size().y <= 0) continue;
    const auto uv = [&](float x, float y) {
      return Uv(source.min + source.size() * (Vec2(x, y) - place.min) / place.size());
    };
    painter.DrawQuad(object().toWorld(), shown, {uv(shown.min.x, shown.max.y), uv(shown.max.x, shown.min.y)}, color,
                     {texture});
  }
}

void Image::DrawSweep(Painter& painter, const Rect& area, Texture* texture) const {
  const Affine place = painter.view() * object().toWorld();
  const auto vertex = [&](Vec2 share) {
    return Vertex{place.Point(area.min + area.size() * share), Uv(share), Premultiply(color)};
  };
  const auto onRim = [&](float eighths) {
    // Clockwise from the top: 0 is the middle of the top side, 1 the upper right corner, 2 the
    // middle of the right side.
    const Vec2 way(std::sin(eighths * kPi / 4), std::cos(eighths * kPi / 4));
    return vertex(0.5F + 0.5F * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  // Each eighth of a turn ends at a corner or in the middle of a side, so it is one triangle.
  for (int eighth = 0; static_cast<float>(eighth) < fill_ * 8; ++eighth) {
    const auto from = static_cast<float>(eighth);
    // A fill of 0.3 is 2.4 eighths: two full triangles and one that stops at 2.4.
    painter.DrawTriangles(std::array{vertex(Vec2(0.5F)), onRim(from), onRim(std::min(from + 1, fill_ * 8))}, texture);
  }
}
