#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

/// Scrolls the map sideways at a steady speed for as long as a finger that came down on it keeps moving.
class TouchManager : public Component {
 public:
  struct Ray {
    Vec3 origin, direction;
  };

  static void Describe(Schema<TouchManager>& schema);

  /// From the main camera into the scene, through a screen point.
  static Ray GenerateMouseRay(Vec2 touchPos = Input::PointerPosition());
  static bool IsPointerOverUIObject();

  /// Glides the map to two units short of its left bound, and then clears `MoveMap`.
  Routine MoveMapSmoothly();

  Handle<Object> Bg;
  float speed = 0;
  float _leftBound = 0, _rightBound = 0;
  /// The map is moving by itself: no drag starts, and the idle countdown waits.
  bool MoveMap = false;

 private:
  struct Drag {
    float pressX;
    float lastX;  ///< Where the finger was when the map last moved.
  };

  void OnUpdate() override;

  void Press(Vec2 point);
  void DragTo(float x);

  std::optional<Drag> drag_;
};
