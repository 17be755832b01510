/*
 * Lines items up along one axis and centres them across it, in two passes: the first adds up the
 * length for Hold, the second places.
 */
#include "engine/ui/StackLayout.h"

REGISTER_COMPONENT(StackLayout);

void StackLayout::Describe(Schema<StackLayout>& schema) {
  schema.Extends<Layout>().Field("vertical", &StackLayout::vertical).Field("stretch", &StackLayout::stretch);
}

void StackLayout::Arrange(std::span<const Handle<UiRect>> items) {
  const int axis = vertical ? 1 : 0;
  const auto count = static_cast<float>(items.size());
  // The base class passes at least one item, so count is not zero. Three items in 320 with spacing
  // 10 get 100 each.
  const float gaps = spacing * (count - 1);
  Vec2 equalShare = Room();
  equalShare[axis] = (equalShare[axis] - gaps) / count;
  const auto sizeOf = [&](const UiRect& item) { return stretch && !fitContent ? equalShare : item.area().size(); };

  float length = gaps;
  for (const Handle<UiRect>& item : items) length += sizeOf(*item)[axis];
  Hold(axis, length);

  // Asked again because Hold may have resized the rectangle.
  const Vec2 room = Room();
  float along = (room[axis] - length) / 2;
  for (const Handle<UiRect>& item : items) {
    const Vec2 size = sizeOf(*item);
    Vec2 corner = (room - size) / 2.F;
    corner[axis] = along;
    Place(*item, corner, size);
    along += size[axis] + spacing;
  }
}
