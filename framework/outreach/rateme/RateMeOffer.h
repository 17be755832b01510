#pragma once

#include "framework/outreach/rateme/RataMeBaseOffer.h"

/// Asks for a rating after the apple pie and after the fish washing.
class RateMeOffer : public RataMeBaseOffer {
 public:
  const SceneSet& ScenesList() const override { return scenes_; }
  std::string OfferScene() const override { return "RateMeScene"; }

 private:
  SceneSet scenes_{"mini_game4", "mini_game8"};
};
