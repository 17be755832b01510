#include "engine/input/PressListener.h"
#include "game/minigames/action/rope_race/MiniGame3Behaviour.h"

namespace RopeRace {

/// One ring of Tumka's course in the old race: it hands the finger on to the race above it.
class TouchDot : public Component, public PressListener {
 private:
  void OnCreate() override { controller = object().GetAbove<MiniGame3Behaviour>(); }

  void OnPress(Vec2 /*point*/) override { controller->SetIsDoteTouch(true); }
  void OnDrag(Vec2 point) override {
    if (!controller->GetDifficultyLevel()) controller->DragPoint(point);
  }
  void OnRelease(Vec2 point) override {
    if (controller->GetDifficultyLevel()) {
      controller->CheckPoint(Handle<Object>(&object()));
    } else {
      controller->DragPointDown(point);
    }
  }

  Handle<MiniGame3Behaviour> controller;
};

REGISTER_COMPONENT(TouchDot);

}  // namespace RopeRace
