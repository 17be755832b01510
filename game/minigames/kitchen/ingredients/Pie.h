#pragma once

#include "game/minigames/kitchen/ingredients/DragController.h"

class ParticleEmitter;

/// The pie: the player puts it into the oven, and later it comes out by itself.
class Pie : public DragController {
 public:
  static void Describe(Schema<Pie>& schema);

  void MoveInPlate();

 private:
  Routine Action(int countTab) override;
  Routine ComeOut();

  Handle<Animator> plateAnimator;  ///< The oven's.
  Handle<ParticleEmitter> steam;
  Handle<Object> positionInplate;  ///< Where it is served.
  std::string steamFx;
};
