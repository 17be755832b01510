#include "framework/core/Utils.h"
#include "framework/scenes/Scenes.h"
#include "framework/scenes/SleeplessSceneBaseOffer.h"

/// The story plays by itself, without a touch, so this game never lets the screen sleep.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  SleeplessSceneOffer() {
    for (const Scenes scene : EnumValues<Scenes>()) {
      if (EnumName(scene).starts_with("Scene")) Utils::Add(slepless_scenes, scene);
    }
    for (const Scenes scene : {Scenes::Scene3_a, Scenes::Scene3_b, Scenes::Scene10})
      slepless_scenes.erase(EnumName(scene));
    Utils::Add(slepless_scenes, Scenes::FinishPart1Scene);
  }

  bool IsNeverSleepScreen() const override { return true; }
  const SceneSet& ScenesList() const override { return slepless_scenes; }

 private:
  SceneSet slepless_scenes;
};

INITIALIZE_SCENE_OFFER(SleeplessSceneOffer);
