#include "game/story/steps/Steps.h"

/// Mary in her kitchen, in two scenes that `scene` tells apart.
class Scene10 : public Component {
 public:
  static void Describe(Schema<Scene10>& schema) {
    schema.Field("mamaR", &Scene10::mamaR)
        .Field("scene", &Scene10::scene)
        .Operation("AfterAnimation", &Scene10::AfterAnimation);
  }

 private:
  void OnStart() override {
    if (scene == 1) Run(MaryDreams());
    if (scene == 2) Run(MaryCooks());
  }

  Routine MaryDreams() {
    mamaR->Play("scene4_1");
    co_await SayWhole(Sound("tb-10"));
    SwitchTo(Scenes::Scene10_2);
  }

  Routine MaryCooks() {
    mamaR->Play("scene4_2");
    co_await NextFrame();
    co_await CurrentAnimation(mamaR, 1);
    SwitchTo(Scenes::MapScene);
  }

  /// Her clips may call this; the scripts go by time instead.
  void AfterAnimation() {}

  Handle<Animator> mamaR;
  int scene = 0;
};

REGISTER_COMPONENT(Scene10);
