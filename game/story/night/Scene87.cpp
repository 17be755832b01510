#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// With the gold back aboard, Tumka tells in one breath of the fright and of where the gold will go.
class Scene87 : public Component {
 public:
  static void Describe(Schema<Scene87>& schema) {
    schema.Field("tolbo", &Scene87::tolbo).Field("pirates", &Scene87::pirates);
  }

 private:
  void OnStart() override { Run(Story()); }

  Routine Story() {
    co_await NextFrame();
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
    for (const auto& pirate : pirates) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::Tumka);
    co_await Seconds(1);
    tolbo->SetBool("TalkBool", true);
    co_await Say(Voice("tb-164").Polish("tb-76"));
    co_await Say(Voice("tb-165").Polish("tb-77"));
    co_await Say(Voice("tb-166").Polish("tb-78"));
    tolbo->SetBool("TalkBool", false);
    co_await Seconds(0.2F);
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene88);
  }

  Handle<Animator> tolbo;
  std::vector<Handle<Object>> pirates;
};

REGISTER_COMPONENT(Scene87);
