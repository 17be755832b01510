#include "engine/input/PressListener.h"
#include "game/minigames/painting/coral/LineRendererController.h"

/// A dot of the ship's outline, which passes the finger on to the controller above it.
class TouchPoint1 : public Component, public PressListener {
  void OnStart() override { controller = object().GetAbove<LineRendererController>(); }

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

  Handle<LineRendererController> controller;
};

REGISTER_COMPONENT(TouchPoint1);
