#pragma once

#include "engine/input/Gestures.h"

class ApplePartController;

/// A slice of apple for the pie. In hard mode it can be dragged, and goes back if it is let go of too early.
class MovePart : public Component {
 public:
  static void Describe(Schema<MovePart>& schema);

  /// Flies to the slot in an arc.
  void MoveTap(Handle<Object> slot);
  /// Leaves the finger and slides to the slot.
  void Move(Handle<Object> slot);
  void MoveStartPosition();

  Vec3 StartPosition;

 private:
  void OnCreate() override { StartPosition = object().position(); }
  void OnStart() override;
  bool Held(const Gesture& gesture) const;
  void DragStart(const Gesture& gesture);
  void Drag(const Gesture& gesture);
  void DragEnd(const Gesture& gesture);
  void TakeSlot(Handle<Object> slot);
  void Lift();

  float timeToMoveInBoard = 1;
  Handle<Object> pointAngle;
  Handle<ApplePartController> appleController;
  bool moveObject = false;  ///< It has been given a slot.
  Vec2 offset;
};
