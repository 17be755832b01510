/*
 * Turns an alignment mode and an offset into a world position, and back again. `RulerFor` builds a
 * `Ruler` for one axis from the mode and the edges of the view, and the two static calculations
 * use it in opposite directions. `SetAlignment` finds the camera, computes the position and moves
 * the object, while z passes through unchanged.
 */
#include "framework/core/Alignment.h"

#include "framework/core/GetScreen.h"

REGISTER_COMPONENT(Alignment);

namespace {

/// Where offsets count from along one axis, and how long one unit of them is.
struct Ruler {
  float origin;
  float unit = 1;

  // With a unit of 0, the mode `none`, any finite offset is ignored and the current coordinate
  // comes back. `Offset` has to test for that unit, or it would divide by zero.
  float Position(float offset) const { return origin + unit * offset; }
  float Offset(float position) const { return unit == 0 ? 0 : (position - origin) / unit; }
};

/// Both kinds of alignment list the same modes: none, the first edge, the middle, the last edge, relative.
template <class Mode>
Ruler RulerFor(Mode mode, float current, float first, float last) {
  const float middle = (first + last) / 2;
  // The order must match the enumerators of both modes, since the mode is the index. For a view
  // from -8 to 8, the last edge with offset -1 gives 7, and relative with offset 0.5 gives 0 + 8 *
  // 0.5 = 4. The absolute value keeps the unit positive on the vertical axis, where first is above
  // last.
  const Ruler rulers[] = {{current, 0}, {first}, {middle}, {last}, {middle, std::abs(last - middle)}};
  return rulers[static_cast<int>(mode)];
}

}  // namespace

void Alignment::Describe(Schema<Alignment>& schema) {
  schema.Field("awakeApply", &Alignment::awakeApply)
      .Field("relative", &Alignment::relative)
      .Field("vAlign", &Alignment::vAlign)
      .Field("hAlign", &Alignment::hAlign)
      .Field("xOffset", &Alignment::xOffset)
      .Field("yOffset", &Alignment::yOffset)
      .Operation("SetAlignment", &Alignment::SetAlignment);
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Rect& view, hAlignment horizontal, vAlignment vertical,
                                  Vec2 offset) {
  return {RulerFor(horizontal, current.x, view.min.x, view.max.x).Position(offset.x),
          RulerFor(vertical, current.y, view.max.y, view.min.y).Position(offset.y), current.z};
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical) {
  const Rect view = mainCamera.View();
  return {RulerFor(horizontal, position.x, view.min.x, view.max.x).Offset(position.x),
          RulerFor(vertical, position.y, view.max.y, view.min.y).Offset(position.y)};
}

void Alignment::OnCreate() {
  if (awakeApply) SetAlignment();
}

void Alignment::OnStart() {
  // The flag is tested the opposite way in `OnCreate`, so an unchanged flag places the object in
  // just one of the two.
  if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
  const Handle<Camera> camera = GetScreen::FindCamera();
  // Without a camera the object stays where it is.
  if (!camera) return;
  object().SetPosition(CalculatePosition(object().position(), View(*camera),
                                         relative ? hAlignment::centerRelative : hAlign,
                                         relative ? vAlignment::centerRelative : vAlign, {xOffset, yOffset}));
}

void Alignment::GetRelativePosition() {
  hAlign = hAlignment::centerRelative;
  vAlign = vAlignment::centerRelative;
  const Vec2 offset = CalculateOffsetForPosition(object().position(), *GetScreen::FindCamera(), hAlign, vAlign);
  xOffset = offset.x;
  yOffset = offset.y;
}
