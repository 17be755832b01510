/*
 * Plays the finger hint that suits the mode; the drag hint runs from the piece to glow, the slot
 * set through Describe.
 */
#include "game/minigames/painting/puzzles/MainPartController.h"

void MainPartController::Describe(Schema<MainPartController>& schema) {
  schema.Field("glow", &MainPartController::glow);
}

void MainPartController::Helps() {
  constexpr float kDragSeconds = 1;
  if (isEasyMode) {
    finger = FingerTutorial(Vyx_Tutorials::Tap(object()));
  } else {
    finger = FingerTutorial(Vyx_Tutorials::DragNDrop(object(), glow, kDragSeconds, PathShape::Straight));
  }
  finger.Play();
}
