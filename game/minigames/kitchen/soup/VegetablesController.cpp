/*
 * Handles two separate movements in the pot. `NextStage` raises the contents by a step as a cut
 * vegetable drops in, and `SetKinematic` later lets the basket's load fall, using a routine that
 * outlasts the basket's own swing.
 */
#include "game/minigames/kitchen/soup/VegetablesController.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PhysicsBody.h"
#include "game/minigames/kitchen/soup/MiniGame2Controller.h"

REGISTER_COMPONENT(VegetablesController);

void VegetablesController::Describe(Schema<VegetablesController>& schema) {
  schema.Field("positionVegetables", &VegetablesController::positionVegetables)
      .Field("stage", &VegetablesController::stage)
      .Field("downLvl", &VegetablesController::downLvl)
      .Field("vegetablesBottom", &VegetablesController::vegetablesBottom)
      .Field("vegetablesAnimator", &VegetablesController::vegetablesAnimator)
      .Field("timeMove", &VegetablesController::timeMove)
      .Field("vegetableMove", &VegetablesController::vegetableMove)
      .Field("vegetableParent", &VegetablesController::vegetableParent)
      .Field("downPartBasket", &VegetablesController::downPartBasket)
      .Field("sortingOrder", &VegetablesController::sortingOrder)
      .Field("procentToFinish", &VegetablesController::procentToFinish);
}

void VegetablesController::NextStage() {
  const int heights = static_cast<int>(positionVegetables.size());
  if (stage == downLvl) vegetablesBottom->SetActive(true);
  // The parent moves, not this object. `at` throws on an empty list, so at least one height is
  // needed.
  Move(object().parent(), positionVegetables.at(stage), timeMove).OnComplete({this, &VegetablesController::OnRisen});
  // Spreads the heights over the vegetables by whole-number division and stays within the list.
  // With 7 heights and `countFood` 3 the step is 2, and the rises use 0, 2 and 4. With `countFood`
  // 1 the step of 7 is cut to index 6. `countFood` must not be 0.
  stage = std::min(stage + heights / MiniGame2Controller::instance()->countFood, heights - 1);
}

void VegetablesController::OnRisen() {
  vegetablesAnimator->Play("move");
  // `stage` has already been advanced here, so this asks whether the next height is the last one.
  if (stage + 1 == std::ssize(positionVegetables)) vegetablesAnimator->SetEnabled(false);
}

void VegetablesController::SetKinematic(float timeRotation, const std::string& sound) {
  // One below the pieces, so that the lower part of the basket is drawn behind them.
  downPartBasket->order = sortingOrder - 1;
  for (const Handle<Object>& group : {vegetableMove, vegetablesBottom}) {
    for (const auto& piece : group->AllBeneath<SpriteRenderer>()) piece->order = sortingOrder;
  }
  Run(Fall(timeRotation, sound));
}

// Takes the name by value, because the routine still needs it after the caller's string may have
// gone.
Routine VegetablesController::Fall(float timeRotation, std::string sound) {
  // With 30 percent left and a tipping time of 2 s, the load falls after 1.4 s.
  co_await Seconds(timeRotation * (1 - procentToFinish / 100));
  Sound(sound).Play();
  // Detached from the basket, which soon swings back and would carry the load along.
  vegetableMove->SetParent(vegetableParent);
  co_await NextFrame();
  for (const auto& piece : vegetableMove->AllBeneath<PhysicsBody>()) piece->SetKind(BodyKind::Dynamic);
  co_await Seconds(2);
  Sound(sound).Stop();
  // The pieces are hidden five seconds after the physics takes over, three of them without the
  // sound.
  co_await Seconds(3);
  DisableVegetable();
}

void VegetablesController::DisableVegetable() {
  for (const auto& piece : vegetableMove->AllBeneath<SpriteRenderer>()) piece->object().SetActive(false);
}
