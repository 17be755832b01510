#pragma once

#include "engine/ui/Image.h"
#include "game/minigames/action/chase/MiniGame5ControllerUpdate.h"
#include "game/toolkit/tutorials/FingerTutorial.h"

namespace ChaseRunner {

/// The hold-on bar of a scuffle. It drains slowly, each tap fills it a little, and when it is full Tumka is free.
class Timer : public Component {
 public:
  static void Describe(Schema<Timer>& schema);

  void StartTimer();
  void TouchMoveScale();
  /// Puts the bar away without freeing her.
  void GameOver();

 private:
  Routine Time();
  Routine PlayRandomSound();
  void RestartTip();
  void ShowTip();
  void PutAway();
  void ContinueGame();

  Handle<MiniGame5ControllerUpdate> mainScript;
  Handle<Image> scaleImage;
  Handle<Object> timer;
  Handle<Animator> clock;  ///< The picture beside the bar.
  FingerTutorial _finger;
};

}  // namespace ChaseRunner
