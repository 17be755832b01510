#pragma once

#include <initializer_list>

#include "engine/ui/UiRect.h"

class RectTransformUtils {
 public:
  /// Leaves the rectangle where it is; it then grows and turns about its middle.
  static void CenterPivot(UiRect& rt);
  /// The product, component by component.
  static Vec2 MultiplyV2(std::initializer_list<Vec2> items);
};
