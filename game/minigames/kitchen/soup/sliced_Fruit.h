#pragma once

#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/PromptingStation.h"

class EyesAdjuster;
class MiniGame2Controller;
class VegetablesController;

/// A vegetable on the board. Each touch asks Mary for a cut, and quick ones queue up. After the last, its parent
/// carries it into the pot.
class sliced_Fruit : public PromptingStation {
 public:
  static void Describe(Schema<sliced_Fruit>& schema);

  void Activeted();

 private:
  void OnTouch(const Gesture& touch);
  Routine AskForCuts();
  Routine PlayCuts();
  Routine Cut(int number);
  void RandCutSound();
  void SlideIntoPot();
  void Finish();
  Routine AfterAnimation();

  Handle<MiniGame2Controller> soup;
  Handle<EyesAdjuster> eyes;
  int countsTab = 1;  ///< The cuts that it needs.
  float timeToMove = 1;
  Vec3 scaleBasketEnd{1};
  Handle<Animator> mamaRacoon, helpCut, foodAnimator;
  std::vector<Handle<Object>> transformToBoardFinish;
  Handle<VegetablesController> vegetablesObject;

  int countTab = 0;  ///< The cuts asked for.
};
