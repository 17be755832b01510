#pragma once

#include "framework/core/ISceneOffer.h"

/// Shows an interstitial while the screen is dark, unless the scene that is left is one of `ScenesList`.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() const override { return -300; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::string OfferScene() const override { return ""; }

  virtual bool CanBeShown(const std::string& current_scene);
  virtual bool IsForceShow(const std::string& /*current_scene*/) { return false; }
  virtual void OnShow(const std::string& /*current_scene*/) {}
};
