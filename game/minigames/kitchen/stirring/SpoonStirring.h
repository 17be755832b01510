#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/KitchenController.h"
#include "game/minigames/kitchen/stirring/SpoonStirring1.h"

/// A spoon that stirs a bowl when it is dragged to and fro in it.
class SpoonStirring : public SpoonStirring1 {
 public:
  static void Describe(Schema<SpoonStirring>& schema);

  void Glow(bool param);

  /// Raised for each stir, for the bowl's controller to mix by.
  Event<> stirred;

 private:
  void OnTouchStart(const Gesture& touch) override;
  void TouchDown(const Gesture& touch) override;
  void Stir(float x);

  KitchenController::Stages stage = KitchenController::Stages::DoNothing;  ///< The one in which it can be picked up.
  Handle<Collider> bowl;
  Handle<Graphic> glow;
  float bowlHalfWidth = 1.3F;
  float min_dist = 0.5F;  ///< How far it has to go for one stir.

  float prev_pos = 0;
};
