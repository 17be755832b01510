#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/story/finale/Celebration.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/CameraMoveController.h"

/// The last dance: each dances one of three dances from a moment of its own, the camera draws back, and Tumka speaks.
class Scene109Controller : public Component {
 public:
  static void Describe(Schema<Scene109Controller>& schema) {
    schema.Field("characters", &Scene109Controller::characters)
        .Operation("SwitchScene", &Scene109Controller::SwitchScene);
  }

  void SwitchScene() { SwitchTo(Scenes::MapScene); }

 private:
  void OnStart() override {
    Celebration::StartTheSong();
    for (const auto& dancer : characters) {
      dancer->animPlayer->SetFloat("Random", Random::Value());
      dancer->animPlayer->SetInt("DanceType", Random::Int(0, 3));
      dancer->animPlayer->SetInt("IdleType", 3);
    }
    World::Find("Mary")->Get<PlayerController>()->animPlayer->SetInt("IdleType", 3);
    Run(Process());
  }

  Routine Process() {
    co_await Seconds(2);
    // Drawn back as far as a 16:9 screen needs, and further on a narrower one, so that no dancer is cut.
    Move(Camera::Main(), Vec3(0, 0, -10), 3);
    co_await Zoom(Camera::Main(), 5 * CameraMoveController::Widening(), 3);
    co_await Celebration::Tell("tb-184", "tb-96");
    co_await Seconds(1);
    co_await Celebration::Tell("tb-185", "tb-97");
    co_await Seconds(1);
    SwitchScene();
  }

  Celebration::Dancers characters;
};

REGISTER_COMPONENT(Scene109Controller);
