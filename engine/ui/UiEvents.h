#pragma once

#include <vector>

#include "engine/scene/Object.h"

/// A finger, as UI events tell of it. Its points are screen points.
struct UiPointer {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 movement;           ///< Since the last frame.
  Handle<Object> pressed;  ///< What it came down on: the receiver's object or one beneath it.

  /// Where the main camera sees it.
  Vec2 WorldPoint() const;
};

// A component takes UI events by deriving from these. Each kind goes to the nearest object, from the touched one
// upward, that has a live receiver of that kind. The touched object is on a canvas, or in the world with a collider.

class UiPressReceiver {
 public:
  virtual ~UiPressReceiver() = default;
  virtual void OnPointerDown(const UiPointer& pointer) = 0;
  /// Wherever the finger is by then; also when a drag of another object takes the finger away.
  virtual void OnPointerUp(const UiPointer& /*pointer*/) {}
};

class UiClickReceiver {
 public:
  virtual ~UiClickReceiver() = default;
  /// Pressed and released here, without dragging another object in between.
  virtual void OnPointerClick(const UiPointer& pointer) = 0;
};

class UiDragReceiver {
 public:
  virtual ~UiDragReceiver() = default;
  virtual void OnBeginDrag(const UiPointer& /*pointer*/) {}
  /// In each frame in which the finger has moved.
  virtual void OnDrag(const UiPointer& pointer) = 0;
  virtual void OnEndDrag(const UiPointer& /*pointer*/) {}
};

/// Finds the UI under each finger and sends it its events, whatever the time scale.
class UiEvents {
 public:
  /// The objects on canvases that would stop a touch at a screen point, topmost first.
  static std::vector<Handle<Object>> AllAt(Vec2 point);
  static bool Covers(Vec2 point) { return !AllAt(point).empty(); }
  /// Whether this finger came down on a canvas or a developer overlay, and so is not the game's. It holds from the
  /// frame of the press to that of the release.
  static bool Took(int finger);

  /// Where to touch an object, on a canvas or in the world: the middle of its rectangle, or else its position.
  static Vec2 ScreenPoint(const Object& object);

  static bool Enabled();
  /// While it is off, no new touch raises an event.
  static void SetEnabled(bool enabled);

  /// The control that was pressed last, which takes the keys. A press anywhere else clears it.
  static Handle<Object> Selected();
  static void Select(Handle<Object> object);

 private:
  friend class Engine;

  static void Dispatch();
};
