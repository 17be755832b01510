#include "framework/core/RectTransformUtils.h"

void RectTransformUtils::CenterPivot(UiRect& rt) {
  const Vec2 shift = Vec2(0.5F) - rt.pivot;
  const Vec2 offset = rt.offset() + MultiplyV2({shift, rt.size, Vec2(rt.object().localScale())});
  rt.pivot = Vec2(0.5F);
  rt.SetOffset(offset);
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> items) {
  Vec2 product(1);
  for (const Vec2& item : items) product *= item;
  return product;
}
