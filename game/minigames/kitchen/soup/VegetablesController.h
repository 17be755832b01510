#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Object.h"

/// What is in the pot. Its parent rises with each vegetable, and it takes what falls from the basket.
class VegetablesController : public Component {
 public:
  static void Describe(Schema<VegetablesController>& schema);

  /// Rises by a step.
  void NextStage();
  /// Lets the basket's load go, towards the end of the `timeRotation` seconds in which that tips.
  void SetKinematic(float timeRotation, const std::string& sound);
  void DisableVegetable();

 private:
  void OnRisen();
  Routine Fall(float timeRotation, std::string sound);

  std::vector<Handle<Object>> positionVegetables;  ///< The heights, lowest first.
  int stage = 0;                                   ///< The next of them.
  int downLvl = 6;                                 ///< The one at which the bottom layer shows.
  Handle<Object> vegetablesBottom;
  Handle<Animator> vegetablesAnimator;
  float timeMove = 1;

  Handle<Object> vegetableMove;  ///< The basket's load.
  Handle<Object> vegetableParent;
  Handle<Drawable> downPartBasket;
  int sortingOrder = 0;        ///< Of the falling pieces.
  float procentToFinish = 30;  ///< How much of the tipping is left when they fall.
};
