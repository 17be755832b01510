/*
 * Sets the ship moving, plays one voice line and goes on to Scene58 after fixed waits, without
 * waiting for the move or the voice to end.
 */
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace Nardo {

/// The ship sails on towards the clouds while Tumka calls to her crew.
class Scene57 : public Component {
 public:
  static void Describe(Schema<Scene57>& schema) {
    schema.Field("ship", &Scene57::ship)
        .Field("pointMoveShip", &Scene57::pointMoveShip)
        .Field("flag", &Scene57::flag)
        .Field("tolbo", &Scene57::tolbo);
  }

 private:
  void OnCreate() override { flag->Play("flag2"); }

  void OnStart() override {
    Run(Plot());
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::DownRacon);
    MyUtilClass::ChangeSortingOrderToBody(tolbo, 15);
  }

  Routine Plot() {
    // The move takes 14 seconds but the scene changes after 1 + 8 = 9, so the ship is still under
    // way at the cut. Awaiting the move here would hold back the voice line and all that follows.
    Move(ship, pointMoveShip, 14);
    co_await Seconds(1);
    Voice("tb-134").Polish("tb-47").Play();
    co_await Seconds(8);
    SwitchTo(Scenes::Scene58);
  }

  Handle<Object> ship, pointMoveShip, tolbo;
  Handle<Animator> flag;
};

REGISTER_COMPONENT(Scene57);

}  // namespace Nardo
