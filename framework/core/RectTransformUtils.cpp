/*
 * Moves the pivot to the middle of a rectangle and then shifts the object by the same amount, so
 * that nothing moves on the screen.
 */
#include "framework/core/RectTransformUtils.h"

void RectTransformUtils::CenterPivot(UiRect& rt) {
  Object& object = rt.object();
  // Worked out first, since the area is measured from the old pivot. Position 10, centre 50 and
  // scale 2 give 110.
  const Vec2 middle = Vec2(object.localPosition()) + MultiplyV2({rt.area().centre(), Vec2(object.localScale())});
  rt.pivot = Vec2(0.5F);
  rt.SetOffset({});  // Takes note of the anchor's new point.
  object.SetLocalPosition(middle);
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> items) {
  Vec2 product(1);
  for (const Vec2& item : items) product *= item;
  return product;
}
