/*
 * Registers an interstitial ad offer that stays back until enough games are complete and leaves
 * the rest of the decision to its base.
 */
#include "engine/device/Store.h"
#include "framework/ads/InterstitialAdsBaseOffer.h"

/// Spares the first episodes, the menus and the map.
class InterstitialAdsOffer : public InterstitialAdsBaseOffer {
 public:
  const SceneSet& ScenesList() const override { return not_allowed_interstitial; }

  bool CanBeShown(const std::string& current_scene) override {
    // At least 3, and tested first, so the base is not asked before.
    return Store::GetInt("scenes_games_complete") > 2 && InterstitialAdsBaseOffer::CanBeShown(current_scene);
  }

 private:
  SceneSet not_allowed_interstitial{"None", "MainMenu", "RateMeScene", "HomeADSBox", "MapScene"};
};

INITIALIZE_SCENE_OFFER(InterstitialAdsOffer);
