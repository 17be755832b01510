/*
 * Waits for one touch or drag, carries the object to its target and then asks the kitchen
 * controller for the next stage. Activated starts the gestures and the blinking; StopWaiting ends
 * both before the object sets off. Subclasses can replace the steps between.
 */
#include "game/minigames/kitchen/apple_pie/MoveObjects.h"

void MoveObjects::Describe(Schema<MoveObjects>& schema) {
  schema.Field("toDesiredObject", &MoveObjects::toDesiredObject)
      .Field("timeToMoveInObject", &MoveObjects::timeToMoveInObject)
      .Field("glow", &MoveObjects::glow);
}

void MoveObjects::Activated(bool complexityGame) {
  easyLvl = complexityGame;
  Init();
  Gestures::Listen(GestureKind::Start, this, &MoveObjects::OnTouchStart);
  if (!easyLvl) {
    Gestures::Listen(GestureKind::Hold, this, &MoveObjects::TouchDown);
    Gestures::Listen(GestureKind::End, this, &MoveObjects::OnTouchUp);
  }
  active = true;
  Run(Reminder());
}

Routine MoveObjects::Reminder() {
  while (true) {
    // One second lit and three dark make a cycle of four seconds, until StopWaiting ends the
    // routine.
    Glow(true);
    co_await Seconds(1);
    Glow(false);
    co_await Seconds(3);
  }
}

void MoveObjects::Glow(bool on) {
  if (!active) return;
  for (const Handle<Graphic>& halo : glow) BlinkGlow(halo, on);
}

void MoveObjects::StopWaiting() {
  // Must come before active is cleared, because Glow does nothing once the object has stopped
  // waiting, and the halo would stay lit.
  Glow(false);
  active = false;
  StopRoutines();
  Gestures::ForgetAll(this);
  Tweens::Of(object()).Kill();
}

void MoveObjects::OnTouchStart(const Gesture& gesture) {
  if (!gesture.IsOn(object())) return;
  if (easyLvl) {
    StopWaiting();
    OnTapClick();
  } else {
    Tweens::Of(object()).Kill();
    offset = Vec2(object().position()) - gesture.point;
    OnGrab();
  }
}

void MoveObjects::TouchDown(const Gesture& gesture) {
  if (gesture.IsOn(object())) object().SetPosition(gesture.point + offset);
}

void MoveObjects::OnTouchUp(const Gesture& gesture) {
  if (gesture.IsOn(object())) Move(object(), startPosition, 2);
}

void MoveObjects::OnOverlap(Collider& other) {
  // StopWaiting clears active, so touching the target again during the last move doesn't start a
  // second one.
  if (easyLvl || !active || other.tag() != compareTag1) return;
  StopWaiting();
  In_bowler();
}

void MoveObjects::In_bowler() { Move(object(), toDesiredObject, 3).OnComplete({this, &MoveObjects::FinishSoon}); }

void MoveObjects::Finish() {
  object().Get<Collider>()->SetEnabled(false);
  SetEnabled(false);
  KitchenController::instance()->RandFinishSoundAndNextStage();
}
