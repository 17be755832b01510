/*
 * Holds one shot for as long as a single recorded line lasts, then moves on.
 */
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// On the way home Tumka cheers Mary up.
class Scene112 : public Component {
 public:
  static void Describe(Schema<Scene112>& schema) { schema.Field("tolbo", &Scene112::tolbo); }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
    Run(Story());
  }

  Routine Story() {
    co_await NextFrame();
    // The pause follows the recording in use: a line of 6 seconds holds the scene for 7.
    co_await Seconds(Voice("tb-187").Polish("tb-99").Play().TimeLeft() + 1);
    SwitchTo(Scenes::Scene113);
  }

  Handle<Object> tolbo;
};

REGISTER_COMPONENT(Scene112);
