/*
 * Carries one egg through its breaking when Active is called, and reports to EggsController
 * through NextEgg once the crack animation has played.
 */
#include "game/minigames/kitchen/tap/Egg.h"

#include "game/minigames/kitchen/tap/EggsController.h"

REGISTER_COMPONENT(Egg);

void Egg::Describe(Schema<Egg>& schema) {
  schema.Field("controllerEgg", &Egg::controllerEgg)
      .Field("timeMove", &Egg::timeMove)
      .Field("pointAngleCollision", &Egg::pointAngleCollision)
      .Field("pointCollision", &Egg::pointCollision)
      .Field("pointAngleRash", &Egg::pointAngleRash)
      .Field("pointRash", &Egg::pointRash)
      .Field("eggAnimator", &Egg::eggAnimator)
      .Field("rotationEgg", &Egg::rotationEgg)
      .Field("soundFx", &Egg::soundFx)
      .Field("objectToActive", &Egg::objectToActive)
      .Operation("SetActiveObject", &Egg::SetActiveObject);
}

Routine Egg::ActionEgg() {
  co_await Fly(object(), {pointAngleCollision, pointCollision}, timeMove);
  Sound(soundFx).Play();
  // With timeMove 1 the flight to the rim takes 1 second, this one 0.5, the turn 0.33 and the
  // slide 1.
  co_await Fly(object(), {pointAngleRash, pointRash}, timeMove / 2);
  eggAnimator->SetEnabled(true);
  co_await NextFrame();
  co_await CurrentAnimation(eggAnimator);
  Rotate(object(), rotationEgg, timeMove / 3);
  // Not awaited, so the next egg can be tapped while this shell is still leaving.
  MoveBy(object(), {-5, 0}, timeMove).OnComplete({this, [this] { object().SetActive(false); }});
  controllerEgg->NextEgg();
}
