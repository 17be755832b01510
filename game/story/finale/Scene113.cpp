#include "engine/graphics/Camera.h"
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
    // The voyage home opens close on the deck, where they wave, and draws back to the whole sea in the first half of
    // the line, as the ship sails off.
    const Handle<Camera> camera = Camera::Main();
    const Vec3 sea = Handle<Object>(camera)->position();
    const float seaSize = camera->size;
    Handle<Object>(camera)->SetPosition(kOnDeck);
    camera->size = seaSize * kCloser;
    co_await Seconds(0.5F);
    const float told = Voice("tb-188").Polish("tb-100").Play().TimeLeft();
    Move(ship, pointFinish, told);
    Scale(ship, pointFinish->scale(), told);
    Move(camera, sea, told / 2).Eased(Ease::InOutSine);
    Zoom(camera, seaSize, told / 2).Eased(Ease::InOutSine);
    co_await Seconds(told + 1);
    SwitchTo(Scenes::Scene114);
  }

  static constexpr Vec2 kOnDeck{-3.7F, -0.5F};
  static constexpr float kCloser = 0.7F;

  Handle<Object> pointFinish, ship;
  Handle<Animator> flag;
  std::vector<Handle<Object>> characters;
};

REGISTER_COMPONENT(Scene113);
