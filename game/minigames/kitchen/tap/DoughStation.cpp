/*
 * Runs strokes one at a time until needCountTap is reached. OnStart opens canTap and listens for
 * taps or swipes; Action closes it, plays the stroke, then reopens it or ends the stage.
 */
#include "game/minigames/kitchen/tap/DoughStation.h"

void DoughStation::Describe(Schema<DoughStation>& schema) {
  schema.Extends<PromptingStation>()
      .Field("collidersOff", &DoughStation::collidersOff)
      .Field("needCountTap", &DoughStation::needCountTap);
}

void DoughStation::OnStart() {
  easyLvl = EasyMode();
  canTap = true;
  if (easyLvl) {
    Gestures::Listen(GestureKind::Tap, this, &DoughStation::OnTap);
  } else {
    Gestures::Listen(GestureKind::Swipe, this, &DoughStation::OnSwipe);
    for (const Handle<Collider>& collider : collidersOff) collider->SetEnabled(false);
  }
  StartPrompts();
}

void DoughStation::OnTap(const Gesture& tap) {
  if (canTap && TakesTap(tap)) Run(Action());
}

void DoughStation::OnSwipe(const Gesture& swipe) {
  if (canTap && (swipe.direction == SwipeDirection::Up || swipe.direction == SwipeDirection::Down)) Run(Action());
}

Routine DoughStation::Action() {
  canTap = false;
  co_await NextFrame();
  active = false;
  OnStrokeBegun();
  strokes->SetTrigger("tap");
  // Gives the animator time to enter the state that the trigger leads to, so that the wait is for
  // this stroke.
  co_await NextFrame();
  co_await NextFrame();
  co_await CurrentAnimation(strokes);
  // With needCountTap 5, strokes one to four reopen the input and the fifth finishes.
  if (++haveTab < needCountTap) {
    canTap = true;
    OnMoreWanted();
    co_return;
  }
  Retire();
  controller()->RandFinishSoundAndNextStage();
  SetEnabled(false);
}
