/*
 * Plays a scene without spoken lines in one routine, where each step is awaited and so holds back
 * the next. The father's sleep is set before the routine starts and lasts until WakeUp.
 */
#include "game/story/steps/Steps.h"

/// Papa sleeps on; Tumka walks up and kisses him, and he wakes.
class Scene108_0 : public Component {
 public:
  static void Describe(Schema<Scene108_0>& schema) {
    schema.Field("fatherCaptain", &Scene108_0::fatherCaptain)
        .Field("tolbo", &Scene108_0::tolbo)
        .Field("zzz", &Scene108_0::zzz)
        .Field("finishPointTolbo", &Scene108_0::finishPointTolbo);
  }

 private:
  void OnStart() override {
    fatherCaptain->Play("sleep");
    Run(Story());
  }

  Routine Story() {
    co_await NextFrame();
    tolbo->SetBool("WalkBool", true);
    co_await Move(tolbo, finishPointTolbo, 3).Eased(Ease::Linear);
    tolbo->SetBool("WalkBool", false);
    co_await ActOut(tolbo, "Kiss");
    co_await Seconds(2);
    // Hidden before WakeUp begins, so that it does not linger over him as he wakes.
    zzz->object().SetActive(false);
    co_await ActOut(fatherCaptain, "WakeUp");
    co_await Seconds(2);
    SwitchTo(Scenes::Scene108);
  }

  Handle<Animator> fatherCaptain, tolbo, zzz;
  Handle<Object> finishPointTolbo;
};

REGISTER_COMPONENT(Scene108_0);
