/*
 * Hands the derived component the banner's present pixel size and anchor when it is enabled, and
 * again at each shown, hidden or ads-enabled event until it is disabled.
 */
#include "framework/ads/BannerListener.h"

#include "engine/scene/Schema.h"
#include "framework/ads/AdsManager.h"

REGISTER_COMPONENT(BannerListener);

void BannerListener::UpdateBannerPanel() {
  if (!AdsManager::GetBannerVisible()) return BannerUpdated({}, BannerAnchor(BannerPosition::BottomCenter));
  BannerUpdated(AdsManager::GetBannerSizeInPX(), BannerAnchor(AdsManager::GetAdPos()));
}

void BannerListener::OnEnable() {
  // The events tell only of later changes, so a component enabled while the banner is already up
  // has to ask once for the present state.
  UpdateBannerPanel();
  AdsManager::OnAdsEnabled().Add({this, &BannerListener::OnAdsEnabled});
  AdsManager::OnBannerHidden().Add({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown().Add({this, &BannerListener::UpdateBannerPanel});
}

void BannerListener::OnDisable() {
  AdsManager::OnAdsEnabled().Remove({this, &BannerListener::OnAdsEnabled});
  AdsManager::OnBannerHidden().Remove({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown().Remove({this, &BannerListener::UpdateBannerPanel});
}
