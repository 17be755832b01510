#include <algorithm>

#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "game/story/finale/Celebration.h"
#include "game/story/steps/Steps.h"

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
    // Far enough back that no dancer is cut, on a narrow screen too, and no further, so that the party fills the
    // shot while Tumka tells.
    Move(Camera::Main(), Vec3(0, -0.9F, -10), 3);
    co_await Zoom(Camera::Main(), std::max(Framed(4.4F, kClosing), kPartyWidth / 2 / Screen::Aspect()), 3);
    co_await Celebration::Tell("tb-184", "tb-96");
    co_await Seconds(1);
    co_await Celebration::Tell("tb-185", "tb-97");
    co_await Seconds(1);
    SwitchScene();
  }

  /// A quarter of the width that a very wide screen gains is taken back, as far as the dancers' feet allow.
  static constexpr float kClosing = 0.5F;
  /// The dancers from the raccoon's tail to the pig's waving arm, and a little room.
  static constexpr float kPartyWidth = 15.2F;

  Celebration::Dancers characters;
};

REGISTER_COMPONENT(Scene109Controller);
