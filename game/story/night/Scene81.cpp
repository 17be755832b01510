#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Under the stars Tumka tells her glowing crew how to frighten Mary's pirates, and they try their boos.
class Scene81 : public Component {
 public:
  static void Describe(Schema<Scene81>& schema) {
    schema.Field("tolbo", &Scene81::tolbo)
        .Field("pirate1", &Scene81::pirate1)
        .Field("pirate2", &Scene81::pirate2)
        .Field("pirate3", &Scene81::pirate3)
        .Field("allPirates", &Scene81::allPirates)
        .Field("upPirate", &Scene81::upPirate);
  }

 private:
  void OnCreate() override {
    for (const auto& pirate : upPirate) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::DownRacon);
    Desync(allPirates);
  }

  void OnStart() override { Run(Story()); }

  Routine Story() {
    co_await Seconds(1);
    co_await Talk(tolbo, Voice("tb-157").Polish("tb-70"), 0.2F);
    tolbo->SetBool("TalkBool", true);
    co_await Seconds(0.2F);
    co_await Say(Voice("tb-158").Polish("tb-71"));
    co_await Say(Voice("tb-159").Polish("tb-72"));
    co_await Say(Voice("tb-160").Polish("tb-73"));
    tolbo->SetBool("TalkBool", false);
    co_await Seconds(0.2F);
    // The first boo goes through the effects, the others through the voices.
    co_await Speak(pirate1, Sound("sr1-7").Polish("s-7"), 0.2F);
    co_await Speak(pirate2, Voice("sr2-7").Polish("s2-7"), 0.2F);
    co_await Speak(pirate3, Voice("sr3-7").Polish("s3-7"), 0.5F);
    co_await Talk(tolbo, Voice("tb-162").Polish("tb-74"), 0.2F);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Animator> tolbo, pirate1, pirate2, pirate3;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene81);
