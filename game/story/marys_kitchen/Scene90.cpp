#include "engine/core/Random.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Tumka walks ahead along the shore, and her crew carries the barrel of fog back to the ship.
class Scene90 : public Component {
 public:
  static void Describe(Schema<Scene90>& schema) {
    schema.Field("characters", &Scene90::characters)
        .Field("finishPointCharacters", &Scene90::finishPointCharacters)
        .Field("timeMove", &Scene90::timeMove)
        .Field("tolbo", &Scene90::tolbo)
        .Field("flag", &Scene90::flag)
        .Field("allPirates", &Scene90::allPirates)
        .Field("upPirate", &Scene90::upPirate);
  }

 private:
  void OnCreate() override {
    flag->Play("flag2");
    for (const auto& pirate : upPirate) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::DownRacon);
  }

  void OnStart() override {
    tolbo->SetBool("WalkBool", true);
    for (const auto& pirate : allPirates) pirate->SetBool("WalkWithBarrelBool", true);
    Run(Story());
  }

  Routine Story() {
    co_await Seconds(0.3F);
    // Each carrier takes up the stride at a point of its own, so that they do not march in step.
    for (const auto& pirate : allPirates) {
      const std::string state(pirate->Current().name);
      if (!state.empty()) pirate->Play(state, {.layer = 0, .at = Random::Range(0.1F, 1)});
    }
    co_await NextFrame();
    co_await Move(characters, finishPointCharacters, timeMove).Eased(Ease::Linear);
    tolbo->SetBool("WalkBool", false);
    for (const auto& pirate : allPirates) pirate->SetBool("WalkBool", false);
    SwitchTo(Scenes::Scene91);
  }

  Handle<Object> characters, finishPointCharacters;
  float timeMove = 0;
  Handle<Animator> tolbo, flag;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene90);
