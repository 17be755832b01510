/*
 * Sets the ring at the touched spot and fills it by elapsed time, frame by frame, until the hold
 * ends or is broken off.
 */
#include "game/minigames/action/guns/TouchIndicatorController.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(TouchIndicatorController);

void TouchIndicatorController::ShowTouchIndicator(Vec3 position, float duration) {
  object().SetPosition(position);
  Run(Fill(duration));
}

void TouchIndicatorController::ResetTouchIndicator() {
  StopRoutines();
  // StopRoutines cuts Fill off before its last line, so the ring is emptied here.
  image->SetFill(0);
}

Routine TouchIndicatorController::Fill(float duration) {
  const double start = Time::Now();
  image->SetFill(0);
  for (float elapsed = 0; elapsed < duration; elapsed = static_cast<float>(Time::Now() - start)) {
    // With a duration of 2, half a second gives 0.25; a duration of 0 never enters the loop.
    image->SetFill(elapsed / duration);
    co_await NextFrame();
  }
  image->SetFill(0);
}
