/*
 * Each frame, OnUpdate sends the touch first to the focused items and then to what lies under it,
 * and works out how far the finger has moved. Dispatch keeps the two ways apart by the item's own
 * `focus`, which SetFocus does not change: to receive focused touches an item needs both its place
 * in the list and that field set.
 */
#include "game/minigames/painting/scratch/InputManager.h"

#include "engine/core/Startup.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"

namespace ScrachGame {

void InputManager::Start() { Log::Info("{} initialized", Instance()->object().name()); }

ON_STARTUP(AfterFirstScene, InputManager::Start);

void InputManager::OnInstanceSet() {
  touchInputMask = LayerMask::Only(kTouchableLayer);
  Init();
}

// Forgets the focus and the touch but leaves `lockTouchListener` as it is.
void InputManager::Init() {
  focused.clear();
  touchPosition = prevTouchPosition = deltaPosition = {};
}

void InputManager::SetFocus(Handle<InputBase> item) {
  if (item && std::ranges::find(focused, item) == focused.end()) focused.push_back(item);
}

void InputManager::RemoveFocus(Handle<InputBase> item) { std::erase(focused, item); }

void InputManager::OnUpdate() {
  prevTouchPosition = touchPosition;
  if (lockTouchListener) return;
  const Handle<Camera> camera = Camera::Main();
  if (camera && !Input::Touches().empty()) {
    const Touch& touch = Input::Touches().front();
    const Vec2 point = camera->ScreenToWorld(touch.position);
    if (touch.phase != TouchPhase::Began) {
      // From the last, so that an item may let go of its focus on the way.
      for (auto item = focused.rbegin(); item != focused.rend(); ++item) Dispatch(*item, touch.phase, point, true);
    }
    if (const Handle<Collider> hit = Physics::At(point, touchInputMask)) {
      Dispatch(hit->object().Get<InputBase>(), touch.phase, point, false);
    }
    touchPosition = point;
    // A new touch has no movement yet: a finger that lifts at (1, 1) and lands at (5, 2) gives a
    // delta of (0, 0), not (4, 1).
    if (touch.phase == TouchPhase::Began) prevTouchPosition = touchPosition;
  }
  deltaPosition = touchPosition - prevTouchPosition;
}

bool InputManager::Dispatch(const Handle<InputBase>& item, TouchPhase phase, Vec2 point, bool focus) {
  // A focused item that also lies under the finger comes by twice and is refused the second time,
  // so it handles each move once. The item is null when the object that was hit has no InputBase.
  if (!item || item->focus != focus) return false;
  switch (phase) {
    case TouchPhase::Began:
      return item->OnTouchDown(point);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      return item->OnTouchMove(point);
    case TouchPhase::Ended:
      return item->OnTouchUp(point);
  }
  return false;
}

REGISTER_COMPONENT(InputBase);
REGISTER_COMPONENT(FonClearning);
REGISTER_COMPONENT(InputManager);

}  // namespace ScrachGame
