/*
 * Places a rectangle from its anchor, pivot, offset and size, and reads anchors from scene data.
 * Areas are worked out on demand from the parent's, while the position is stored in the object and
 * catches up when Follow runs. OnCreate must run first, as Follow measures against the anchor
 * point and size noted there.
 */
#include "engine/ui/UiRect.h"

REGISTER_COMPONENT(UiRect);

namespace {

struct NamedAnchor {
  std::string_view name;
  float left, bottom, right, top;
};

constexpr NamedAnchor kAnchors[] = {
    {"top-left", 0, 1, 0, 1},       {"top", 0.5, 1, 0.5, 1},   {"top-right", 1, 1, 1, 1},   {"left", 0, 0.5, 0, 0.5},
    {"centre", 0.5, 0.5, 0.5, 0.5}, {"right", 1, 0.5, 1, 0.5}, {"bottom-left", 0, 0, 0, 0}, {"bottom", 0.5, 0, 0.5, 0},
    {"bottom-right", 1, 0, 1, 0},   {"top-edge", 0, 1, 1, 1},  {"bottom-edge", 0, 0, 1, 0}, {"left-edge", 0, 0, 0, 1},
    {"right-edge", 1, 0, 1, 1},     {"fill", 0, 0, 1, 1},
};

}  // namespace

void Codec<Anchor>::Read(Anchor& value, const Data& data, const Scope&) {
  if (data.isText()) {
    const auto* named = std::ranges::find(kAnchors, data.text(), &NamedAnchor::name);
    if (named == std::end(kAnchors)) data.Fail("'" + data.text() + "' is no anchor, such as centre, top-left or fill");
    value = {{named->left, named->bottom}, {named->right, named->top}};
  } else if (data.items().size() == 2) {
    value = Anchor::At(ReadAs<Vec2>(data));
  } else {
    const auto [min, max] = ReadAs<Rect>(data);
    value = {min, max};
  }
}

void UiRect::Describe(Schema<UiRect>& schema) {
  schema
      .CreateOrder(-900)  // Scripts and animators take the position as they find it.
      .Field("anchor", &UiRect::anchor)
      .Field("pivot", &UiRect::pivot)
      .Field("offset", &UiRect::offset_)
      .Field("size", &UiRect::size)
      .Field("clip", &UiRect::clip);
}

// Scene data without an offset leaves the object's placed position to serve as one.
void UiRect::OnCreate() {
  SetOffset(offset_.value_or(Vec2(object().localPosition())));
  lastSize_ = area().size();
}

Rect UiRect::AreaOf(const Object& object) {
  const Handle<UiRect> rect = object.GetAbove<UiRect>();
  return rect ? rect->area() : Rect();
}

Rect UiRect::AnchorArea() const {
  const Handle<Object> parent = object().parent();
  const Rect whole = parent ? AreaOf(*parent) : Rect();
  return {whole.min + whole.size() * anchor.min, whole.min + whole.size() * anchor.max};
}

Vec2 UiRect::AnchorPoint() const {
  const Rect hold = AnchorArea();
  return hold.min + hold.size() * pivot;
}

// Under a parent 400 wide, a fill anchor with size -20 and pivot 0.5 gives 380, from -190 to 190.
Rect UiRect::area() const {
  const Vec2 whole = glm::max(anchor.min == anchor.max ? size : AnchorArea().size() + size, Vec2(0));
  return {-whole * pivot, whole * (1.F - pivot)};
}

void UiRect::SetOffset(Vec2 offset) {
  offset_ = offset;
  anchorPoint_ = AnchorPoint();
  object().SetLocalPosition(anchorPoint_ + offset);
}

void UiRect::Follow() {
  // Read back from the object first, so that a move by other code becomes part of the offset:
  // placed at 130 from an anchor at 100, it goes to 180 when the anchor moves to 150.
  offset_ = offset();
  if (AnchorPoint() != anchorPoint_) SetOffset(*offset_);
  const Vec2 now = area().size();
  if (std::exchange(lastSize_, now) != now) resized.Raise();
}
