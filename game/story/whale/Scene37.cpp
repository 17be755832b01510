/*
 * Awaits the whale's speech, his spout and the rise of the coral one after another, then a closing
 * line and the change to the map. Spout and RaiseCoral each switch their effect off again before
 * they return, so the next step starts without it.
 */
#include "engine/effects/ParticleEmitter.h"
#include "game/story/whale/Voyage.h"

/// The whale's magic fountain raises a great coral from the sea.
class Scene37 : public Component {
 public:
  static void Describe(Schema<Scene37>& schema) {
    schema.Field("Whale", &Scene37::Whale)
        .Field("WaterSplashEffect", &Scene37::WaterSplashEffect)
        .Field("TumkaAnimator", &Scene37::TumkaAnimator)
        .Field("CoralAnimator", &Scene37::CoralAnimator)
        .Operation("Finish", &Scene37::Finish);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(TumkaAnimator, SortingLayer::DownRacon);
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(1.5F);
    Whale->SetTrigger("speak");
    co_await SayWhole(Sound("md-14").Polish("md-15"));
    co_await Spout();
    co_await RaiseCoral();
    Whale->SetTrigger("speak");
    co_await SayWhole(Sound("md-15").Polish("md-16"));
    Whale->SetTrigger("idle");
    co_await Seconds(1);
    Finish();
  }

  Routine Spout() {
    const auto fountain = Whale->object().child(0)->Get<ParticleEmitter>();
    Whale->SetTrigger("fontan");
    fountain->Play();
    co_await Seconds(2);
    fountain->Stop();
  }

  Routine RaiseCoral() {
    CoralAnimator->SetEnabled(true);
    WaterSplashEffect->object().SetActive(true);
    co_await Seconds(0.15F);
    WaterSplashEffect->SetTrigger("splash");
    // The coral has been rising since its animator was enabled 0.15 seconds ago. With a clip of 2
    // seconds the splash object is on for 3.15 in all, and so outlasts the rise.
    co_await Seconds(CoralAnimator->ClipLength("coral_up") + 1);
    WaterSplashEffect->object().SetActive(false);
  }

  void Finish() { SwitchTo(Scenes::MapScene); }

  Handle<Animator> Whale, WaterSplashEffect, TumkaAnimator, CoralAnimator;
};

REGISTER_COMPONENT(Scene37);
