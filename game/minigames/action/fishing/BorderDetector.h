#pragma once

#include "engine/physics/Collider.h"

class TumkaControllMG14;

/// Rides with the ship, and has it turn when it comes to a collider tagged "fishing/Autopilot" at an end of its route.
class BorderDetector : public Component, public OverlapListener {
 public:
  static void Describe(Schema<BorderDetector>& schema);

 private:
  void OnOverlap(Collider& other) override;

  Handle<TumkaControllMG14> gameController;
};
