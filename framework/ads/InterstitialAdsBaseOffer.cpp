/*
 * Asks for an interstitial between scenes and reports whether one is coming.
 */
#include "framework/ads/InterstitialAdsBaseOffer.h"

#include "framework/ads/AdsManager.h"

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
  return current_scene != "InitScene" && !ScenesList().contains(current_scene);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  // The scene is tested first because Show itself starts the ad; OnShow runs only once an ad was
  // accepted.
  if (!CanBeShown(current_scene) || !AdsManager::Show(AdKind::Interstitial)) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}
