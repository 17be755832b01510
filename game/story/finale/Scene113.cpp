#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The ship sails off to the horizon, growing smaller for exactly as long as Tumka tells of the voyage home.
class Scene113 : public Component {
 public:
  static void Describe(Schema<Scene113>& schema) {
    schema.Field("pointFinish", &Scene113::pointFinish)
        .Field("ship", &Scene113::ship)
        .Field("flag", &Scene113::flag)
        .Field("characters", &Scene113::characters);
  }

 private:
  void OnCreate() override {
    flag->Play("flag2");
    for (const auto& character : characters) MyUtilClass::SetSortingLayerToBody(character, SortingLayer::Tumka);
  }

  void OnStart() override { Run(Story()); }

  Routine Story() {
    co_await Seconds(0.5F);
    const float told = Voice("tb-188").Polish("tb-100").Play().TimeLeft();
    Move(ship, pointFinish, told);
    Scale(ship, pointFinish->scale(), told);
    co_await Seconds(told + 1);
    SwitchTo(Scenes::Scene114);
  }

  Handle<Object> pointFinish, ship;
  Handle<Animator> flag;
  std::vector<Handle<Object>> characters;
};

REGISTER_COMPONENT(Scene113);
