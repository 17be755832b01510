/*
 * Passes each call straight to AdsManager and keeps no state, so the two names can be mixed
 * freely.
 */
#pragma once

#include "framework/ads/AdsManager.h"

/// The older names of `AdsManager`'s operations.
class ManagerGoogle {
 public:
  static bool Show(AdKind type) { return AdsManager::Show(type); }
  // Asks the overload without kinds of ad, which goes by AllowAdditionalAd and not by the enabled
  // flags.
  static bool IsAdmobEnabled() { return AdsManager::IsAdsEnabled(); }
  static void HideSmallBanner() { AdsManager::HideSmallBanner(); }
  static void ShowSmallBanner(BannerPosition pos) { AdsManager::ShowSmallBanner(pos); }
  static bool ShowInterstitial() { return AdsManager::ShowInterstitial(); }
  // Drops the answer, so a caller that must know whether an ad is coming needs ShowInterstitial.
  static void ShowFullscreenBanner() { AdsManager::ShowInterstitial(); }
  static bool ShowRewardedVideoAd() { return AdsManager::ShowRewardedVideoAd(); }
};
