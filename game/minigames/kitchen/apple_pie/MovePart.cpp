/*
 * Lets a slice be dragged in hard mode and sends it to its slot in either mode. Once TakeSlot has
 * set moveObject, Held refuses further gestures and MoveStartPosition does nothing, so a late
 * release can't pull the slice off the board.
 */
#include "game/minigames/kitchen/apple_pie/MovePart.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/PromptingStation.h"
#include "game/minigames/kitchen/apple_pie/ApplePartController.h"

REGISTER_COMPONENT(MovePart);

void MovePart::Describe(Schema<MovePart>& schema) {
  schema.Field("timeToMoveInBoard", &MovePart::timeToMoveInBoard)
      .Field("pointAngle", &MovePart::pointAngle)
      .Field("appleController", &MovePart::appleController);
}

void MovePart::OnStart() {
  if (EasyMode()) return;
  Gestures::Listen(GestureKind::Start, this, &MovePart::DragStart);
  Gestures::Listen(GestureKind::Hold, this, &MovePart::Drag);
  Gestures::Listen(GestureKind::End, this, &MovePart::DragEnd);
}

bool MovePart::Held(const Gesture& gesture) const {
  return gesture.IsOn(object()) && !moveObject && !appleController->IsFinish();
}

void MovePart::DragStart(const Gesture& gesture) {
  if (!Held(gesture)) return;
  Lift();
  // Keeps the slice from jumping to the finger: with the slice at (3, 1) and the finger at (2, 1)
  // the offset is (1, 0), and a finger at (5, 2) puts the slice at (6, 2).
  offset = Vec2(object().position()) - gesture.point;
}

void MovePart::Drag(const Gesture& gesture) {
  if (Held(gesture)) object().SetPosition(gesture.point + offset);
}

void MovePart::DragEnd(const Gesture& gesture) {
  if (Held(gesture)) MoveStartPosition();
}

void MovePart::MoveStartPosition() {
  if (moveObject) return;
  Lift();
  const auto putDown = [this] { object().Get<SpriteRenderer>()->sortingLayer = SortingLayer::Default; };
  ::Move(object(), StartPosition, 2).OnComplete({this, putDown});
}

void MovePart::MoveTap(Handle<Object> slot) {
  TakeSlot(slot);
  Fly(object(), {pointAngle, slot}, timeToMoveInBoard);
}

void MovePart::Move(Handle<Object> slot) {
  // Lift goes first because it kills the slice's tweens, and would otherwise stop the turn that
  // TakeSlot starts.
  Lift();
  TakeSlot(slot);
  ::Move(object(), slot, timeToMoveInBoard);
}

void MovePart::TakeSlot(Handle<Object> slot) {
  moveObject = true;
  Rotate(object(), slot->angles(), timeToMoveInBoard);
}

void MovePart::Lift() {
  Tweens::Of(object()).Kill();
  object().Get<SpriteRenderer>()->sortingLayer = SortingLayer::DownRacon;
}
