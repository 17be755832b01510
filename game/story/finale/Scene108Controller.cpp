#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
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
    // Close on Tumka, between the prince and Papa, and closer still while she calls for the party, with the back row's
    // heads kept in; then back to the whole party, the front row's feet clear of the bottom, in time for them all to
    // jump for joy.
    const Handle<Camera> camera = Camera::Main();
    const float partySize = camera->size;
    Handle<Object>(camera)->SetPosition(Vec2(0, kOnTumkaY));
    camera->size = Framed(kOnTumkaSize);
    constexpr float kCloser = 0.25F;
    Zoom(camera, Framed(kOnTumkaSize - kCloser), 6).Eased(Ease::Linear);
    MoveY(camera, kOnTumkaY + kCloser, 6).Eased(Ease::Linear);
    co_await Seconds(1);
    co_await Celebration::Tell("tb-183", "tb-95");
    Move(camera, kParty, 2).Eased(Ease::InOutSine);
    Zoom(camera, partySize, 2).Eased(Ease::InOutSine);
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

  static constexpr float kOnTumkaY = -1.65F;
  static constexpr float kOnTumkaSize = 3.6F;
  static constexpr Vec2 kParty{0, -0.7F};

  Celebration::Dancers heroes;
};

REGISTER_COMPONENT(Scene108Controller);
