#pragma once

#include "engine/ui/UiEvents.h"

/// Follows a finger that drags it, without jumping to it.
class MovableObject : public Component, public UiDragReceiver {
 public:
  /// The one created last.
  static Handle<MovableObject>& dragInstanse();

  /// Where it was created.
  Vec3 startPosition;
  bool isDragging = false;

 private:
  void OnCreate() override;
  void OnBeginDrag(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override { object().SetPosition(pointer.WorldPoint() + offset); }
  void OnEndDrag(const UiPointer& /*pointer*/) override { isDragging = false; }

  Vec2 offset;
};
