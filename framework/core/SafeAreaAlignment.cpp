/*
 * Picks the world rectangle to align with: the camera's whole view, or the safe area converted
 * corner by corner.
 */
#include "framework/core/SafeAreaAlignment.h"

#include "engine/device/Device.h"

REGISTER_COMPONENT(SafeAreaAlignment);

Rect SafeAreaAlignment::View(const Camera& camera, bool safe) {
  if (!safe) return camera.View();
  return {camera.ScreenToWorld(Device::SafeArea().min), camera.ScreenToWorld(Device::SafeArea().max)};
}
