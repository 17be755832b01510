/*
 * Records where the object starts and how far it lies from the finger when a drag begins.
 */
#include "game/toolkit/scenekit/MovableObject.h"

#include "engine/core/Service.h"

REGISTER_COMPONENT(MovableObject);

Handle<MovableObject>& MovableObject::dragInstanse() { return Service<Handle<MovableObject>>(); }

void MovableObject::OnCreate() {
  dragInstanse() = this;
  startPosition = object().position();
}

void MovableObject::OnBeginDrag(const UiPointer& pointer) {
  isDragging = true;
  // `OnDrag` adds this back: an object at x 3 gripped at 2.5 stands at 4.5 when the finger reaches
  // 4.
  offset = Vec2(object().position()) - pointer.WorldPoint();
}
