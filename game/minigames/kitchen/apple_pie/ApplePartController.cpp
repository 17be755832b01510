/*
 * Fills the slots of the dish in order, one for each accepted slice. Easy mode listens for taps
 * and hard mode answers overlaps, and both hand the slice to Accept() and send it to the slot that
 * this returns. Nothing is accepted before Active() or after the last slot is taken.
 */
#include "game/minigames/kitchen/apple_pie/ApplePartController.h"

#include "engine/physics/Physics.h"
#include "game/minigames/kitchen/apple_pie/GameControllerMiniGame4_2.h"
#include "game/minigames/kitchen/apple_pie/MovePart.h"
#include "game/story/steps/Line.h"

REGISTER_COMPONENT(ApplePartController);

void ApplePartController::Describe(Schema<ApplePartController>& schema) {
  schema.Field("gameController", &ApplePartController::gameController)
      .Field("applePoints", &ApplePartController::applePoints)
      .Field("timeMove", &ApplePartController::timeMove)
      .Field("soundMove", &ApplePartController::soundMove);
}

void ApplePartController::Active(bool lvlMode) {
  easyLvl = lvlMode;
  active = true;
  if (easyLvl) Gestures::Listen(GestureKind::Tap, this, &ApplePartController::Tap);
}

void ApplePartController::Tap(const Gesture& gesture) {
  const Handle<Collider> touched = Physics::At(gesture.point);
  const Handle<MovePart> slice = touched ? touched->object().Get<MovePart>() : nullptr;
  // `active` is tested before Accept(), which would otherwise ask for a slot past the end of the
  // list.
  if (slice && active) slice->MoveTap(Accept(*touched));
}

void ApplePartController::OnOverlap(Collider& other) {
  if (active && !easyLvl && other.tag() == "miniGame4/apple") other.object().Get<MovePart>()->Move(Accept(other));
}

Handle<Object> ApplePartController::Accept(Collider& slice) {
  // With its collider off, the same slice can't take a second slot.
  slice.SetEnabled(false);
  Sound(soundMove).Play();
  const Handle<Object> slot = applePoints.at(appleCount++);
  // With three slots the count goes 1, 2, 3; the third slice closes the dish and starts the wait
  // of `timeMove` before the end.
  active = appleCount < applePoints.size();
  if (!active) CallAfter(timeMove, {this, &ApplePartController::Finish});
  return slot;
}

void ApplePartController::Finish() {
  finish = true;
  gameController->Finish();
}
