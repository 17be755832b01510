/*
 * Carries the base class's decisions to the mediator's banner, and lets only the registered
 * lifecycle show it while small ads are enabled.
 */
#include "framework/ads/SmallBannerAdLifecycle.h"

#include "framework/ads/AdsManager.h"

void SmallBannerAdLifecycle::InternalShow() {
  if (!AdsManager::current()) return AdsManager::Log("Show banner failed: Internal manager not initialzied");
  AdsManager::current()->Show(AdKind::Banner);
}

void SmallBannerAdLifecycle::InternalHide() {
  if (AdsManager::current()) AdsManager::current()->HideBanner();
}

bool SmallBannerAdLifecycle::IsInternalEnabled() const {
  const Handle<BaseBannerLifecycle> registered = AdsManager::smallBannerLifecycle();
  if (!registered) AdsManager::Log("Show banner failed: Banner Lifecycle not found");
  // Turns away a lifecycle that has been replaced, so that its late refresh cannot bring the
  // banner back. It also covers having none registered.
  if (registered.get() != this) return false;
  const bool enabled = AdsManager::IsAdsEnabled(AdTypeFlags::Small);
  if (!enabled) AdsManager::Log("Show banner failed: Banner manager is disabled");
  return enabled;
}
