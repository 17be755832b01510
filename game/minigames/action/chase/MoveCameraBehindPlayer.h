#pragma once

#include "game/minigames/action/chase/MiniGame5ControllerUpdate.h"

namespace ChaseRunner {

/// Once started, sticks its object to the player until the change of level is over.
class MoveCameraBehindPlayer : public Component {
 public:
  static void Describe(Schema<MoveCameraBehindPlayer>& schema);

  Routine StartMoveBehindPlayer();

 private:
  Handle<MiniGame5ControllerUpdate> mainScript;
  Handle<Object> player;
};

}  // namespace ChaseRunner
