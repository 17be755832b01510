#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The cork guns are ready, and on deck, with her flag flying, Tumka tells of the night's plan.
class Scene79 : public Component {
 public:
  static void Describe(Schema<Scene79>& schema) {
    schema.Field("flag", &Scene79::flag).Field("tolbo", &Scene79::tolbo);
  }

 private:
  void OnCreate() override {
    flag->Play("flag2");
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::DownRacon);
    MyUtilClass::ChangeSortingOrderToBody(tolbo, 15);
  }

  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Say(Sound("tb-155").Polish("tb-68"));
    co_await Say(Sound("tb-156").Polish("tb-69"));
    co_await Seconds(1);
    SwitchTo(Scenes::Scene80);
  }

  Handle<Animator> flag;
  Handle<Object> tolbo;
};

REGISTER_COMPONENT(Scene79);
