/*
 * Sets the device's sleep timeout from the target scene and answers `Skipped`, so that other
 * offers are still asked.
 */
#include "framework/scenes/SleeplessSceneBaseOffer.h"

#include "engine/device/Device.h"

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
  constexpr int kSleepSeconds = 60;
  Device::SetSleepTimeout(neverSleep ? Host::kNeverSleep : kSleepSeconds);
}

bool SleeplessSceneBaseOffer::IsEmpty() {
  // With `IsNeverSleepScreen` the offer counts as empty and is not listed, so the timeout is set
  // here, not in TryShow.
  if (IsNeverSleepScreen()) SetSleepTimeout(true);
  return IsNeverSleepScreen() || ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (ScenesList().empty()) SetSleepTimeout(false);
  return !ScenesList().empty();
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}
