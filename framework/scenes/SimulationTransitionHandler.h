#pragma once

#include "framework/scenes/TransitionHandler.h"

/// Fades to black and back within one scene, perhaps around an ad.
class SimulationTransitionHandler : public TransitionHandler {
 public:
  SimulationTransitionHandler(Callback<> screen_changed, Callback<> show_ads, float duration);

 protected:
  /// Decides what happens in the dark before the load.
  virtual void OnDark();
  /// The last step in the dark.
  virtual void BeforeComplete() {}
  Routine LoadAction() override;

 private:
  void PrepareTransition() override;

  Callback<> screen_changed, show_ads;
};
