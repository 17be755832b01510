/*
 * Gives an object its outline: a circle, polygon or box from scene data or, if there is none, a
 * box fitted on creation round the sprites on the object and beneath it. The outline is kept in
 * the object's own units, and Shape places it in the world anew on each call, so it follows the
 * object. Colliders enter a shared roster as they are created.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/graphics/SpriteRenderer.h"

REGISTER_COMPONENT(Collider);

namespace {

struct Stints {
  int last = 0;
};

Affine ToParent(const Object& object) {
  const Affine turned = Affine::Rotation(object.localAngles());
  const Vec3 scale = object.localScale();
  // Scales, then turns, then moves; the columns carry the scale, so it acts along the object's own
  // axes.
  return {turned.x * scale.x, turned.y * scale.y, turned.z * scale.z, object.localPosition()};
}

/// Goes by local places, since the top may be inactive or scaled to nothing until it pops up.
void IncludeSprites(const Object& object, const Affine& toTop, std::optional<Rect>& bounds) {
  if (const Handle<SpriteRenderer> renderer = object.Get<SpriteRenderer>(); renderer && renderer->sprite) {
    const Rect own = (toTop * renderer->Flip()).Bounds(renderer->sprite->bounds);
    // The first sprite starts the rectangle; growing an empty one would draw in the origin as
    // well.
    bounds = bounds.value_or(own).Including(own.min).Including(own.max);
  }
  for (const Handle<Object>& child : object.Children()) {
    // A child that is switched off is left out with all beneath it, while the top's own state is
    // not asked for.
    if (child->activeSelf()) IncludeSprites(*child, toTop * ToParent(*child), bounds);
  }
}

}  // namespace

void Codec<Corners>::Read(Corners& value, const Data& data, const Scope&) {
  value.points = ReadAs<std::vector<Vec2>>(data);
  if (value.points.size() < 3 || value.points.size() > Outline::kMostCorners || !IsConvex(value.points)) {
    data.Fail("a polygon has three to eight corners and no dent; make other shapes of several objects");
  }
}

void Collider::Describe(Schema<Collider>& schema) {
  schema
      .CreateOrder(-900)  // Others ask for its bounds as they are created.
      .Field("box", &Collider::box)
      .Field("circle", &Collider::circle)
      .Field("polygon", &Collider::polygon)
      .Field("offset", &Collider::offset)
      .Field("margin", &Collider::margin)
      .Field("meets", &Collider::meets)
      .Field("solid", &Collider::solid)
      .Field("friction", &Collider::friction)
      .Field("bounce", &Collider::bounce);
}

void Collider::OnCreate() {
  // A box of zero, a circle of zero or less and a polygon without corners count as not given.
  const int shapes = std::ranges::count(std::array{box != Vec2(), circle > 0, !polygon.points.empty()}, true);
  if (shapes > 1) Log::Error("the Collider of {} has more than one of box, circle and polygon", object().Path());
  if (shapes == 0) FitToPicture();
  Service<Roster<Collider>>().Add(this);
}

// One count for all colliders, raised at each enabling: one that is switched off and on again gets
// a higher number than those enabled before it.
void Collider::OnEnable() { stint_ = ++Service<Stints>().last; }

void Collider::FitToPicture() {
  std::optional<Rect> bounds;
  IncludeSprites(object(), {}, bounds);
  if (!bounds) return Log::Error("the Collider of {} has no shape, and no picture to fit", object().Path());
  // The margin goes on both sides: a picture 4 by 2 with a margin of 0.5 gets a box 5 by 3.
  box = bounds->size() + 2 * margin;
  // Added, so that an offset from scene data shifts the fitted box instead of being lost.
  offset += bounds->centre();
}

// Measures the picture afresh, so sprites changed since creation count; without a picture, the
// middle of the bounds serves.
Vec2 Collider::Middle() const {
  std::optional<Rect> bounds;
  IncludeSprites(object(), {}, bounds);
  return bounds ? Vec2(object().toWorld().Point(Vec3(bounds->centre(), 0))) : Bounds().centre();
}

bool Collider::IsOnPicture(Vec2 point) const {
  std::optional<Rect> bounds;
  IncludeSprites(object(), {}, bounds);
  // The point is taken into the object's own space, where the rectangle round the sprites lies
  // straight however the object is turned. Without a picture the answer is false.
  return bounds && bounds->Contains(object().toWorld().Inverse().Point(point));
}

Outline Collider::Shape() const {
  Affine placement = object().toWorld();
  // The offset passes through the whole placement: (1, 0) on an unturned object scaled by 2 moves
  // the outline 2 to the right.
  placement.origin = placement.Point(Vec3(offset, 0));
  // If several shapes are given, the circle wins over the polygon, and the polygon over the box.
  if (circle > 0) return Outline::Circle({}, circle).Placed(placement);
  if (!polygon.points.empty()) return Outline::Polygon(polygon.points).Placed(placement);
  return Outline::Box(Rect::Around({}, box)).Placed(placement);
}
