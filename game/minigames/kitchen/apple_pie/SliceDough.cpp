/*
 * Waits for the cut, plays it and hands the board over to the rolling station. Active chooses the
 * gesture, OnGesture accepts it and ends the prompts, and Slice plays the steps in order.
 */
#include "game/minigames/kitchen/apple_pie/SliceDough.h"

REGISTER_COMPONENT(SliceDough);

void SliceDough::Describe(Schema<SliceDough>& schema) {
  schema.Extends<PromptingStation>()
      .Field("doughSliceAnim", &SliceDough::doughSliceAnim)
      .Field("rollingPin", &SliceDough::rollingPin)
      .Field("rollingPinPositionToStart", &SliceDough::rollingPinPositionToStart)
      .Field("doughAndRollingPin", &SliceDough::doughAndRollingPin)
      .Field("doughPart", &SliceDough::doughPart)
      .Field("cuttingBoardOff", &SliceDough::cuttingBoardOff);
}

void SliceDough::Active(bool easy) {
  easyLvl = easy;
  // A swipe counts wherever it is made, so hard mode needs neither collider; a tap has to land on
  // the dough or the board.
  if (!easy) {
    cuttingBoardOff->SetEnabled(false);
    object().Get<Collider>()->SetEnabled(false);
  }
  Gestures::Listen(easy ? GestureKind::Tap : GestureKind::Swipe, this, &SliceDough::OnGesture);
  StartPrompts();
}

void SliceDough::OnGesture(const Gesture& gesture) {
  if (!active || (easyLvl && !gesture.IsOn(object()) && !gesture.IsOnTag("CuttingBoard"))) return;
  Retire();
  Run(Slice());
}

Routine SliceDough::Slice() {
  doughSliceAnim->SetEnabled(true);
  // The animator has only just been enabled and needs a frame to begin its clip before that clip
  // can be waited for.
  co_await NextFrame();
  co_await CurrentAnimation(doughSliceAnim);
  object().Get<Collider>()->SetEnabled(false);
  co_await Move(rollingPin, rollingPinPositionToStart, 1.5F).Eased(Ease::Linear);
  doughAndRollingPin->SetActive(true);
  rollingPin->SetActive(false);
  doughPart->SetEnabled(false);
}
