#pragma once

#include "engine/ui/Layout.h"

/// Rows of equal cells from the top, centred between the sides.
class GridLayout : public Layout {
 public:
  static void Describe(Schema<GridLayout>& schema);

  Vec2 cell{100};
  int columns = 0;  ///< 0 for as many as fit.

 private:
  void Arrange(std::span<const Handle<UiRect>> items) override;
};
