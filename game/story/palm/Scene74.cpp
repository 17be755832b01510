/*
 * Dresses the stage on creation, then runs one routine that carries the ship to its point under
 * Mary's line and changes the scene. TellUnderSail returns before the voyage is over, so the
 * switch comes while the ship is still sailing and growing.
 */
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Through Mary's spyglass Tumka's ship sails nearer and nearer, cork guns and all.
class Scene74 : public Component {
 public:
  static void Describe(Schema<Scene74>& schema) {
    schema.Field("ship", &Scene74::ship)
        .Field("pointMoveShip", &Scene74::pointMoveShip)
        .Field("flag", &Scene74::flag)
        .Field("wundo", &Scene74::wundo);
  }

 private:
  void OnCreate() override {
    flag->Play("flag2");
    MyUtilClass::SetSortingLayerToBody(wundo, SortingLayer::Tumka);
  }

  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await TellUnderSail(ship, pointMoveShip, Voice("tb-152").Polish("tb-65"), true);
    SwitchTo(Scenes::Scene75);
  }

  Handle<Object> ship, pointMoveShip, wundo;
  Handle<Animator> flag;
};

REGISTER_COMPONENT(Scene74);
