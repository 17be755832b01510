#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

class EggsController;

/// Flies to the bowl's rim, cracks over the bowl and slides away as a shell.
class Egg : public Component {
 public:
  static void Describe(Schema<Egg>& schema);

  void Active() { Run(ActionEgg()); }

 private:
  Routine ActionEgg();
  void SetActiveObject() { objectToActive->SetActive(true); }

  Handle<EggsController> controllerEgg;
  float timeMove = 1;
  Handle<Object> pointAngleCollision, pointCollision;  ///< The way to the rim,
  Handle<Object> pointAngleRash, pointRash;            ///< and from there over the bowl.
  Handle<Animator> eggAnimator;                        ///< Disabled until the egg cracks.
  Vec3 rotationEgg{0};
  std::string soundFx;
  Handle<Object> objectToActive;
};
