#pragma once

#include "engine/graphics/Drawable.h"

/// Lets the sorters order a drawable that is no sprite, such as a particle effect, on the same object.
class RendererOrderSetter : public Component {
 public:
  static constexpr int kNone = -1;

  static void Describe(Schema<RendererOrderSetter>& schema);

  Drawable& renderer() const { return *object().Get<Drawable>(); }
  int SortingOrder() const { return renderer().order; }
  void SetSortingOrder(int order) { renderer().order = InspectorsSortingOrder = order; }

 private:
  void OnCreate() override;

  int InspectorsSortingOrder = kNone;
};
