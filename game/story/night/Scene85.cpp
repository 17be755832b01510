#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The ship shines in the dark like a ghost ship, and Tumka is pleased.
class Scene85 : public Component {
 public:
  static void Describe(Schema<Scene85>& schema) {
    schema.Field("tolbo", &Scene85::tolbo).Field("pirates", &Scene85::pirates);
  }

 private:
  void OnStart() override { Run(Story()); }

  Routine Story() {
    co_await NextFrame();
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
    for (const auto& pirate : pirates) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::Tumka);
    co_await Seconds(1);
    co_await Speak(tolbo, Voice("tb-163").Polish("tb-75"), 0.2F);
    co_await Seconds(0.5F);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Animator> tolbo;
  std::vector<Handle<Object>> pirates;
};

REGISTER_COMPONENT(Scene85);
