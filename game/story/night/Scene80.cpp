#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Day turns to night at sea: the rig carries the sun down and the moon up, the day's sky fades from over the
/// night's, the clouds drift away, and the stars come out field by field.
class Scene80 : public Component {
 public:
  static void Describe(Schema<Scene80>& schema) {
    schema.Field("sunAndMoon", &Scene80::sunAndMoon)
        .Field("sun", &Scene80::sun)
        .Field("timeMoveSun", &Scene80::timeMoveSun)
        .Field("colorFinishSun", &Scene80::colorFinishSun)
        .Field("sky", &Scene80::sky)
        .Field("clouds", &Scene80::clouds)
        .Field("particleStars", &Scene80::particleStars)
        .Field("flag", &Scene80::flag)
        .Field("wundo", &Scene80::wundo);
  }

 private:
  void OnCreate() override {
    MyUtilClass::SetSortingLayerToBody(wundo, SortingLayer::Tumka);
    flag->Play("flag2");
  }

  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Seconds(1);
    Rotate(sunAndMoon, {0, 0, -180}, timeMoveSun);
    Tint(sun, colorFinishSun, timeMoveSun);
    Fade(sky, 0, timeMoveSun);
    MoveBy(clouds, {0, 5}, timeMoveSun);
    // The stars come out two seconds before the sunset ends; a sunset shorter than that starts them at once.
    co_await Seconds(timeMoveSun - 2);
    for (const auto& stars : particleStars) {
      stars->Play();
      co_await Seconds(0.001F);
    }
    co_await Seconds(2);
    SwitchTo(Scenes::Scene81);
  }

  Handle<Object> sunAndMoon, clouds, wundo;
  Handle<SpriteRenderer> sun, sky;
  float timeMoveSun = 0;
  Color colorFinishSun;
  std::vector<Handle<ParticleEmitter>> particleStars;
  Handle<Animator> flag;
};

REGISTER_COMPONENT(Scene80);
