/*
 * Counts taps while the controller is not moving, and from the second one starts a routine that
 * pauses the controller, steps its timer indicator and lets it go again. The routine's handle
 * keeps a second laugh from starting while one runs.
 */
#include "engine/input/PressListener.h"
#include "game/minigames/action/rope_race/EnemyController_Update.h"

namespace RopeRace {

/// Mary is ticklish: two taps while she rests, and she laughs for three seconds.
class TouchMatherTumka : public Component, public PressListener {
 public:
  static void Describe(Schema<TouchMatherTumka>& schema) {
    schema.Field("fxPlayer", &TouchMatherTumka::fxPlayer).Field("controller", &TouchMatherTumka::controller);
  }

 private:
  static constexpr int kPauseSound = 2;
  static constexpr int kStopSeconds = 3;

  void OnStart() override {
    // A controller set in the scene wins; the search upwards is the fallback.
    if (!controller) controller = object().GetAbove<EnemyController_Update>();
  }

  void OnPress(Vec2 /*point*/) override {
    if (controller->GetIsMove()) return;
    if (++counter < 2 || stop.running()) return;
    counter = 0;
    fxPlayer->PlaySound(kPauseSound, false);
    stop = Run(Stop());
  }

  Routine Stop() {
    controller->EnemyPause(true);
    // Four calls in all: one at once and one after each of the three seconds.
    controller->ChangeTimerIndicator();
    for (int timer = 0; timer < kStopSeconds; ++timer) {
      co_await Seconds(1);
      controller->ChangeTimerIndicator();
    }
    controller->EnemyPause(false);
  }

  Handle<FXSoundPlayer> fxPlayer;
  Handle<EnemyController_Update> controller;
  int counter = 0;
  RoutineHandle stop;
};

REGISTER_COMPONENT(TouchMatherTumka);

}  // namespace RopeRace
