/*
 * Applies the sorting order from the scene data when the component is created; -1 leaves the
 * drawable's own order.
 */
#include "game/toolkit/Scripts_Veldrin/RendererOrderSetter.h"

REGISTER_COMPONENT(RendererOrderSetter);

void RendererOrderSetter::Describe(Schema<RendererOrderSetter>& schema) {
  schema.Field("InspectorsSortingOrder", &RendererOrderSetter::InspectorsSortingOrder);
}

void RendererOrderSetter::OnCreate() {
  if (InspectorsSortingOrder != kNone) SetSortingOrder(InspectorsSortingOrder);
}
