#pragma once

#include "engine/input/PressListener.h"
#include "engine/scene/Object.h"

/// A dot of a figure to join, which passes the finger on to the figure above it: a tap in the easy mode, a drag and
/// where it ends in the hard one. The mode is asked at each touch, since a figure may learn it only when it starts.
template <class Figure>
class DotTouch : public Component, public PressListener {
  void OnStart() override { controller = object().template GetAbove<Figure>(); }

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

  Handle<Figure> controller;
};
