#include "engine/input/PressListener.h"
#include "game/minigames/action/rope_race/MiniGame3Behaviour_Update.h"

namespace RopeRace {

/// One point of Tumka's course: it hands the finger on to the race above it.
class TouchPoint : public Component, public PressListener {
 private:
  void OnCreate() override { controller = object().GetAbove<MiniGame3Behaviour_Update>(); }

  void OnPress(Vec2 /*point*/) override { controller->CreateTempRopeForTouch(); }
  void OnDrag(Vec2 point) override { controller->DragPoint(point); }
  void OnRelease(Vec2 point) override {
    if (controller->GetDifficultyLevel()) {
      controller->TouchPoint(Vec2(object().position()));
    } else {
      controller->DragPointDown(point);
    }
  }

  Handle<MiniGame3Behaviour_Update> controller;
};

REGISTER_COMPONENT(TouchPoint);

}  // namespace RopeRace
