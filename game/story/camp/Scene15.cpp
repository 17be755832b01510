#include "game/story/steps/Steps.h"

/// Mary has lost the race and sulks, and one pirate after the other sits down to sulk with her.
class Scene15 : public Component {
 public:
  static void Describe(Schema<Scene15>& schema) {
    schema.Field("racoon", &Scene15::racoon).Field("pirates", &Scene15::pirates);
  }

 private:
  void OnStart() override {
    racoon->Play("sitSad");
    Run(SitDown());
    Run(Plot());
  }

  Routine SitDown() {
    for (const auto& pirate : pirates) {
      pirate->SetTrigger("sad");
      co_await Seconds(0.25F);
    }
  }

  Routine Plot() {
    co_await NextFrame();
    co_await SayWhole(Sound("tb-12"));
    SwitchTo(Scenes::Scene16);
  }

  Handle<Animator> racoon;
  Crowd pirates;
};

REGISTER_COMPONENT(Scene15);
