/*
 * Fits the rectangle by setting its anchors to the safe area, once on creation and again whenever
 * that area changes.
 */
#include "framework/core/SafeAreaContainer.h"

#include "engine/core/Log.h"

REGISTER_COMPONENT(SafeAreaContainer);

void SafeAreaContainer::Describe(Schema<SafeAreaContainer>& schema) {
  schema.Field("ignoreX", &SafeAreaContainer::ignoreX).Field("ignoreY", &SafeAreaContainer::ignoreY);
}

void SafeAreaContainer::OnCreate() {
  container_ = object().Get<UiRect>();
  if (!container_) Log::Error("Cannot apply safe area - no RectTransform found on {}", object().name());
  Refresh();
}

void SafeAreaContainer::Refresh() {
  // This runs on each update, so it stops here unless the area differs from the one last applied.
  if (!container_ || lastSafeArea_ == SafeArea()) return;
  lastSafeArea_ = SafeArea();
  Refresh(*container_, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(UiRect& rect, bool IgnoreX, bool IgnoreY) {
  const auto [min, max] = Device::Profile().safeArea;
  // Anchors are fractions of the parent. A safe area from 0.05 to 0.95 across gives those values,
  // and ignoring X gives 0 to 1, the full width.
  rect.anchor = {{IgnoreX ? 0 : min.x, IgnoreY ? 0 : min.y}, {IgnoreX ? 1 : max.x, IgnoreY ? 1 : max.y}};
}
