/*
 * Moves the island and the ship together while one line is spoken, then goes on to Scene70. The
 * flag and the layers are set in OnCreate, the ship's rocking in OnStart, and JustAdjust does the
 * rest.
 */
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// In the morning Tumka's ship sails to a quiet island, and she tells that the gold was gone.
class Scene69Controller : public Component {
 public:
  static void Describe(Schema<Scene69Controller>& schema) {
    schema.Field("island", &Scene69Controller::island)
        .Field("shipHolder", &Scene69Controller::shipHolder)
        .Field("shipAnimator", &Scene69Controller::shipAnimator)
        .Field("jollyRoggerAnimator", &Scene69Controller::jollyRoggerAnimator)
        .Field("wundo", &Scene69Controller::wundo);
  }

 private:
  void OnCreate() override {
    jollyRoggerAnimator->Play("flag2");
    MyUtilClass::SetSortingLayerToBody(wundo, SortingLayer::Tumka);
  }

  void OnStart() override {
    shipAnimator->SetBool("ShipMoveingBool_2", true);
    Run(JustAdjust());
  }

  Routine JustAdjust() {
    // Both moves take 15 seconds and neither is awaited. The scene lasts as long as the line plus
    // half a second, so a line of 10 seconds would cut them off at about two thirds of their time.
    MoveX(island, -9, 15);
    MoveX(shipHolder, 1, 15);
    co_await NextFrame();
    co_await Say(Sound("tb-145").Polish("tb-58"));
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene70);
  }

  Handle<Object> island, shipHolder, wundo;
  Handle<Animator> shipAnimator, jollyRoggerAnimator;
};

REGISTER_COMPONENT(Scene69Controller);
