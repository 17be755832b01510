/*
 * Seats the animals, lets Tumka speak one last line over the looping meadow sound, and opens the
 * map. A single routine does it all, and only the line and the pause after it take time.
 */
#include "engine/device/Device.h"
#include "game/story/steps/Steps.h"

/// Back on the meadow, Tumka ends her tale.
class FinishScenePart2 : public Component {
 public:
  static void Describe(Schema<FinishScenePart2>& schema) {
    schema.Field("TumkAnimator", &FinishScenePart2::TumkAnimator)
        .Field("GirafeAnimator", &FinishScenePart2::GirafeAnimator)
        .Field("DogAnimator", &FinishScenePart2::DogAnimator)
        .Field("PigAnimator", &FinishScenePart2::PigAnimator)
        .Field("EnotAnimator", &FinishScenePart2::EnotAnimator);
  }

 private:
  void OnStart() override { Run(Start()); }

  Routine Start() {
    Play({PigAnimator, GirafeAnimator, DogAnimator, EnotAnimator}, "idle_sit");
    TumkAnimator->Play("idle_talk_sit");
    Sound("meadow_backgroud_small").Loop();
    // The scene asks for no touches, so the device could otherwise fall asleep during the line.
    Device::SetSleepTimeout(Host::kNeverSleep);
    co_await Say(Voice("tb-189").Polish("tb-101"));
    // Say has been awaited, so the talking pose ends with the line.
    TumkAnimator->Play("idle_sit");
    co_await Seconds(1);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Animator> TumkAnimator, GirafeAnimator, DogAnimator, PigAnimator, EnotAnimator;
};

REGISTER_COMPONENT(FinishScenePart2);
