/*
 * Awaits the talk, the whale's swim and the flag's flight in one fixed order, then returns to the
 * map. Nothing else ends the scene, so each awaited step has to finish for the next to come.
 */
#include "framework/ads/AdsManager.h"
#include "game/story/steps/Steps.h"

namespace Nardo {

/// The whale swims up to the new ship and sends a plain flag flying up her mast.
class Scene43 : public Component {
 public:
  static void Describe(Schema<Scene43>& schema) {
    schema.Field("whale", &Scene43::whale)
        .Field("tumka", &Scene43::tumka)
        .Field("positionWhale", &Scene43::positionWhale)
        .Field("flag", &Scene43::flag)
        .Field("positionFlag", &Scene43::positionFlag)
        .Field("particle", &Scene43::particle);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    AdsManager::ShowSmallBanner(BannerPosition::Undefined);
    co_await Seconds(1);
    co_await Talk(tumka, Voice("tb-120").Polish("tb-33"));
    co_await SwimUpAndSay(whale, positionWhale, 3, Voice("md-20").Polish("md-18"));
    // The particles get 1.5 seconds by themselves before the flag sets off.
    particle->SetActive(true);
    co_await Seconds(1.5F);
    // Not awaited, so that it sounds during the one second of flight.
    Sound("Zvyk_zaleta").Play();
    co_await Move(flag, positionFlag, 1);
    co_await Talk(tumka, Voice("tb-121").Polish("tb-34"));
    co_await Talk(tumka, Voice("tb-122").Polish("tb-35"));
    co_await Talk(tumka, Voice("tb-123").Polish("tb-36"));
    co_await Seconds(1);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Animator> whale, tumka;
  Handle<Object> positionWhale, flag, positionFlag, particle;
};

REGISTER_COMPONENT(Scene43);

}  // namespace Nardo
