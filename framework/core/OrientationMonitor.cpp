/*
 * Compares the device's orientation with the last one seen on each update, and calls the handlers
 * when it has gone from wide to tall or back. A turn between the two landscape sides does not
 * count.
 */
#include "framework/core/OrientationMonitor.h"

#include "engine/device/Device.h"

REGISTER_COMPONENT(OrientationMonitor);

namespace {

bool IsWide(Orientation orientation) {
  return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
}

}  // namespace

void OrientationMonitor::AddOnOrientationChanged(Callback<> handler) {
  const std::vector<Orientation>& allowed = Device::Profile().autoRotation;
  // An empty list also ends here, since all_of holds for it.
  if (std::ranges::all_of(allowed, IsWide) || std::ranges::none_of(allowed, IsWide)) return;
  CheckAgent().changed_.Add(std::move(handler));
}

void OrientationMonitor::RemoveOnOrientationChanged(const Callback<>& handler) {
  if (agent()) agent()->changed_.Remove(handler);
}

void OrientationMonitor::OnCreate() {
  AgentObject::OnCreate();
  landscape_ = IsWide(Device::Profile().orientation);
}

void OrientationMonitor::OnUpdate() {
  if (!changed_ || landscape_ == IsWide(Device::Profile().orientation)) return;
  // Flipped before the handlers run, so that IsLandscape already gives them the new value.
  landscape_ = !landscape_;
  Log::Error("Changed");
  changed_.Invoke();
}
