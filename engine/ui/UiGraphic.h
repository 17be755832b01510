#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/ui/UiRect.h"

/// Something drawn in a rectangle.
class UiGraphic : public Drawable {
 public:
  static void Describe(Schema<UiGraphic>& schema) {
    schema.Extends<Graphic>().Field("blocksPointer", &UiGraphic::blocksPointer);
  }

  Rect area() const { return UiRect::AreaOf(object()); }
  Rect Bounds() const override { return object().toWorld().Bounds(area()); }

  /// Whether a touch on the rectangle stops here, however transparent it is.
  bool blocksPointer = true;
};
