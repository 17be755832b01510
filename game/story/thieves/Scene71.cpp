#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Full sail for the junk island: Tumka calls out as the ship sails away, and the episode ends.
class Scene71 : public Component {
 public:
  static void Describe(Schema<Scene71>& schema) {
    schema.Field("ship", &Scene71::ship)
        .Field("pointMoveShip", &Scene71::pointMoveShip)
        .Field("flag", &Scene71::flag)
        .Field("tolbo", &Scene71::tolbo);
  }

 private:
  void OnCreate() override { flag->Play("flag2"); }

  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::DownRacon);
    MyUtilClass::ChangeSortingOrderToBody(tolbo, 15);
    Run(Plot());
  }

  Routine Plot() {
    co_await TellUnderSail(ship, pointMoveShip, Voice("tb-150").Polish("tb-63"));
    SwitchTo(Scenes::MapScene);
  }

  Handle<Object> ship, pointMoveShip, tolbo;
  Handle<Animator> flag;
};

REGISTER_COMPONENT(Scene71);
