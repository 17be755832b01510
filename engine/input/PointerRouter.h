#pragma once

#include <optional>

#include "engine/input/Gestures.h"

class Collider;

/// Turns what the pointer does into gestures, and into notices for the collider that it pressed.
class PointerRouter {
 public:
  void Update();

 private:
  /// One touch, in screen points.
  struct Stroke {
    Vec2 start;
    Vec2 farthest;                                       ///< From the start.
    Vec2 legStart;                                       ///< Where the direction was last judged.
    SwipeDirection legDirection = SwipeDirection::None;  ///< None until it is a swipe.
    Handle<Collider> pressed;
    bool gestures = false;  ///< Whether the gate has been open all along.
    Gesture gesture;
  };

  void Begin();
  /// Whether the finger has moved.
  bool Follow();
  void Hold();
  void Lift();
  void End();
  void Raise(GestureKind kind, SwipeDirection direction = SwipeDirection::None);

  std::optional<Stroke> stroke_;
};
