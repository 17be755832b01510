/*
 * Counts taps and, after enough of them, replaces the current scene with an empty one that holds
 * the access window. That window receives `ShowWindow` as its callback, which builds the hidden
 * window. The name of the scene that was left is handed along so that `ReturnTo` can load it
 * again.
 */
#include "framework/core/HiddenInformation.h"

#include "engine/device/Device.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/BaseBannerLifecycle.h"
#include "framework/core/AccessWindow.h"
#include "framework/core/HiddenWindow.h"

REGISTER_COMPONENT(HiddenInformation);

namespace {

constexpr float kGestureSeconds = 8;

void RevealWithBanner(std::optional<bool> visible) {
  if (const auto banner = AdsManager::smallBannerLifecycle())
    banner->OverrideSettings(visible, BannerPosition::Undefined);
  ServiceFade::FadeScreen(0, 0.5F);
}

}  // namespace

void HiddenInformation::OnPointerClick(const UiPointer&) {
  // In the world the press has been counted already.
  if (object().GetAbove<UiCanvas>()) CountClick();
}

void HiddenInformation::CountClick() {
  if (!active || Device::Profile().codes.access.empty()) return;
  // The time runs from the first tap and is not extended by later ones.
  if (clicksInRow_ == 0) CallAfter(kGestureSeconds, {this, &HiddenInformation::ClearCountClicks});
  // With `required_clicks` at 5, the fifth tap still returns here and the sixth goes on.
  if (++clicksInRow_ <= required_clicks) return;
  // Otherwise the pending call could clear a new row of taps too early.
  CancelCalls();
  ClearCountClicks();
  ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
  const std::string left = World::ActiveScene().name();
  // Covers the screen at once; `RevealWithBanner` uncovers it over half a second when the window
  // stands.
  ServiceFade::FadeScreen(1, 0);
  World::SetActiveScene(World::CreateEmptyScene(sceneName));
  World::Unload(left);
  World::Create("Camera")->Add<Camera>()->background = {0.549F, 0.224F, 0.224F};
  AccessWindow::Create(Device::Profile().codes.access, &ShowWindow, left, true);
  RevealWithBanner(false);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  HiddenWindow::Create(backToSceneName, HiddenWindow::CreateCanvas());
  RevealWithBanner(std::nullopt);
}

void HiddenInformation::ReturnTo(const std::string& scene) {
  AdsManager::ResetLastInterstitialTime();
  World::Load(scene);
}
