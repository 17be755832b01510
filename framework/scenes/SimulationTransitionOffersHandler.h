#pragma once

#include "framework/scenes/SimulationTransitionHandler.h"

/// Fades to black and back within one scene, and lets an offer put its own scene on top in between.
class SimulationTransitionOffersHandler : public SimulationTransitionHandler {
 public:
  SimulationTransitionOffersHandler(std::string transition_name, Callback<> screen_changed, float duration);

  void CompleteOffer(const ISceneOffer& sceneOffer) override;

 private:
  void OnDark() override;
  Routine LoadAction() override;
  void BeforeComplete() override;

  Routine ShowOfferScene();

  std::string transition_name;
};
