#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"

namespace ChaseRunner {

class MiniGame5ControllerUpdate;

/// Scrolls the decks past the runner, and so decides when a level is over.
class BackGroundControllerMG5 : public Component {
 public:
  static void Describe(Schema<BackGroundControllerMG5>& schema);

  void MoveBackGround(int level);
  void StopMoveBackGround(bool isStop);
  void KillAllTweensInBackGround();
  void SetLevelDefaultPosition() { levels->SetPosition(Vec3(0)); }
  void HideLuck();

 private:
  void OnStart() override { MoveBackGround(0); }
  void CountStep(int level);
  Routine FinishRun(int level);

  Handle<MiniGame5ControllerUpdate> mainScript;
  Handle<Object> levels;
  std::vector<Handle<Object>> luck;  ///< The holes in the floors of levels 1 and 2.
  int counter = 0;
};

}  // namespace ChaseRunner
