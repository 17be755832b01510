#pragma once

#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/toolkit/scenekit/BaseSingleton.h"

namespace ScrachGame {

/// Something that a touch may reach: by its collider on the touchable layer, or, while focused, wherever the touch
/// goes.
class InputBase : public Component {
 public:
  static void Describe(Schema<InputBase>& schema) { schema.Field("focus", &InputBase::focus); }

  virtual bool OnTouchDown(Vec2 /*point*/) { return false; }
  virtual bool OnTouchUp(Vec2 /*point*/) { return false; }
  virtual bool OnTouchMove(Vec2 /*point*/) { return false; }
  virtual bool OnTouchExit(Vec2 /*point*/) { return false; }
  bool IsFocused() const { return focus; }

  bool focus = false;
};

/// The picture's backdrop, which takes every touch that comes down on it.
class FonClearning : public InputBase {
 public:
  bool OnTouchDown(Vec2 /*point*/) override { return true; }
};

/// Follows the first touch for the whole run, in world units, and passes its phases on to what lies under it on the
/// touchable layer and to the focused items.
class InputManager : public BaseSingleton<InputManager> {
 public:
  static constexpr int kTouchableLayer = 9;

  static void Describe(Schema<InputManager>& schema) {
    schema.Field("lockTouchListener", &InputManager::lockTouchListener);
  }
  /// Makes the one that lasts.
  static void Start();

  void LockListener(bool lock) { lockTouchListener = lock; }
  bool IsListenerLocked() const { return lockTouchListener; }
  Vec2 GetTouchPosition() const { return touchPosition; }
  Vec2 GetDeltaPosition() const { return deltaPosition; }
  bool HasFocusedObjects() const { return !focused.empty(); }
  void SetFocus(Handle<InputBase> item);
  void RemoveFocus(Handle<InputBase> item);
  void ClearFocus() { focused.clear(); }
  void Init();
  void Release() { focused.clear(); }

  Vec2 touchPosition{}, prevTouchPosition{}, deltaPosition{};

 private:
  void OnInstanceSet() override;
  void OnUpdate() override;

  static bool Dispatch(const Handle<InputBase>& item, TouchPhase phase, Vec2 point, bool focus);

  LayerMask touchInputMask;
  std::vector<Handle<InputBase>> focused;
  bool lockTouchListener = false;
};

}  // namespace ScrachGame
