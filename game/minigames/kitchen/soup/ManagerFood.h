#pragma once

#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/soup/ObjectInCuttingBoard.h"

/// The whole vegetables. While the board is empty, a tap on anything sends one of them there.
class ManagerFood : public Component {
 public:
  static void Describe(Schema<ManagerFood>& schema);

  void Active() { Gestures::Listen(GestureKind::Tap, this, &ManagerFood::OnTap); }
  void RandomFood();
  void MoveToCuttingBoard(Handle<ObjectInCuttingBoard> food);

 private:
  void OnTap(const Gesture& tap);

  std::vector<Handle<ObjectInCuttingBoard>> foods;  ///< Those that still wait.
  int currentSliced = 0;                            ///< How many taps have sent.
};
