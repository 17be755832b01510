/*
 * Gives child rectangles their places inside a padded parent: the public Arrange gathers the
 * children, and a derived class measures them, calls Hold and then Place.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiCanvas.h"

void Layout::Describe(Schema<Layout>& schema) {
  schema.Field("spacing", &Layout::spacing).Field("padding", &Layout::padding).Field("fitContent", &Layout::fitContent);
}

void Layout::Arrange() {
  std::vector<Handle<UiRect>> items;
  for (const Handle<Object>& member : UiCanvas::Members(object())) items.push_back(member->GetOrAdd<UiRect>());
  if (!items.empty()) Arrange(items);
}

Vec2 Layout::Room() const { return UiRect::AreaOf(object()).size() - 2 * padding; }

void Layout::Hold(int axis, float length) {
  const float lacking = length - Room()[axis];
  const Handle<UiRect> rect = object().Get<UiRect>();
  // Room already lacks the padding, so the difference is added to the size instead of replacing
  // it.
  if (fitContent && rect && std::abs(lacking) > 1e-2F) rect->size[axis] += lacking;
}

void Layout::Place(UiRect& item, Vec2 corner, Vec2 size) const {
  item.anchor = Anchor::At({0, 1});
  item.size = size;
  // The offset runs from the top left anchor to the pivot. With padding 10, corner (0, 0), size
  // (100, 40) and a centred pivot it is (60, -30).
  item.SetOffset(Vec2(padding + corner.x, -padding - corner.y - size.y) + size * item.pivot);
}
