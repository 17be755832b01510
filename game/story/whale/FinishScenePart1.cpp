/*
 * Seats the characters, plays the closing line over a meadow sound that keeps renewing itself, and
 * moves on to Scene43. The scene can be left in two ways, at the end of Plot or through the
 * LoadNextScene operation, and both go through the same method.
 */
#include "engine/device/Device.h"
#include "game/story/steps/Steps.h"

/// Back on the meadow, Tumka closes the first half of her tale.
class FinishScenePart1 : public Component {
 public:
  static void Describe(Schema<FinishScenePart1>& schema) {
    schema.Field("TumkAnimator", &FinishScenePart1::TumkAnimator)
        .Field("GirafeAnimator", &FinishScenePart1::GirafeAnimator)
        .Field("DogAnimator", &FinishScenePart1::DogAnimator)
        .Field("PigAnimator", &FinishScenePart1::PigAnimator)
        .Field("EnotAnimator", &FinishScenePart1::EnotAnimator)
        .Operation("LoadNextScene", &FinishScenePart1::LoadNextScene);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    Play({PigAnimator, GirafeAnimator, DogAnimator, EnotAnimator}, "idle_sit");
    TumkAnimator->Play("idle_talk_sit");
    Meadow();
    Device::SetSleepTimeout(Host::kNeverSleep);
    co_await Say(Sound("tb-33").Polish("finishPart1"));
    TumkAnimator->Play("idle_sit");
    co_await Seconds(1);
    LoadNextScene();
  }

  // Loops the sound by hand: each call plays it and books the next call for when its remaining
  // time is up.
  void Meadow() { CallAfter(Sound("meadow_backgroud_small").Play().TimeLeft(), {this, &FinishScenePart1::Meadow}); }

  void LoadNextScene() {
    // The operation can come while Plot is still waiting on the line. Stopping the routines first
    // keeps Plot from reaching its own LoadNextScene and asking for the scene a second time.
    StopRoutines();
    SwitchTo(Scenes::Scene43);
  }

  Handle<Animator> TumkAnimator, GirafeAnimator, DogAnimator, PigAnimator, EnotAnimator;
};

REGISTER_COMPONENT(FinishScenePart1);
