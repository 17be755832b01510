#include "engine/input/PressListener.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"

namespace Nardo {

/// A dot of a figure, which passes the finger on to the figure above it. The mode is asked at each touch, since the
/// figure learns it only when it starts.
class TouchPoint2 : public Component, public PressListener {
  void OnStart() override { controller = object().GetAbove<ConnectionPoints>(); }

  void OnPress(Vec2 /*point*/) override {
    if (object().name() == "point_0") controller->SetIsDoteTouch(true);
  }

  void OnDrag(Vec2 point) override {
    if (!controller->GetDifficultyLevel()) controller->DragPoint(point);
  }

  void OnRelease(Vec2 point) override {
    if (controller->GetDifficultyLevel()) {
      controller->CheckPoint(object());
    } else {
      controller->DragPointDown(point);
    }
  }

  Handle<ConnectionPoints> controller;
};

REGISTER_COMPONENT(TouchPoint2);

}  // namespace Nardo
