#include "engine/core/Random.h"
#include "game/story/finale/Celebration.h"
#include "game/story/steps/Steps.h"

/// The celebration song starts, Tumka calls for a party, and everyone jumps for joy while the crowd cheers.
class Scene108Controller : public Component {
 public:
  static void Describe(Schema<Scene108Controller>& schema) { schema.Field("heroes", &Scene108Controller::heroes); }

 private:
  void OnStart() override {
    Celebration::StartTheSong();
    for (const auto& hero : heroes) hero->animPlayer->SetInt("IdleType", 0);
    Run(Process());
  }

  Routine Process() {
    co_await Seconds(1);
    co_await Celebration::Tell("tb-183", "tb-95");
    co_await Seconds(1);
    co_await Seconds(1);
    Sound("crowd_sound").Loop();
    for (const auto& hero : heroes) {
      co_await Seconds(Random::Range(0, 0.5F));
      hero->animPlayer->Play(Random::Int(0, 2) == 1 ? "JoyJumping" : "JoyStanding");
    }
    co_await Seconds(5);
    for (const auto& hero : heroes) hero->animPlayer->SetTrigger("StopJoy");
    co_await Seconds(3);
    SwitchTo(Scenes::Scene109);
  }

  Celebration::Dancers heroes;
};

REGISTER_COMPONENT(Scene108Controller);
