#pragma once

#include "game/minigames/kitchen/apple_pie/ApplePartController.h"

/// The second scene of the apple pie: laying the slices into the dish, which does all the work.
class GameControllerMiniGame4_2 : public Component {
 public:
  static void Describe(Schema<GameControllerMiniGame4_2>& schema);

  void Finish();

 private:
  void OnStart() override { Run(Plot()); }
  Routine Plot();

  Handle<ApplePartController> appleController;
};
