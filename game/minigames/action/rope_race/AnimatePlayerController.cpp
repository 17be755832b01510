#include "game/minigames/action/rope_race/MiniGame3Behaviour.h"

namespace RopeRace {

/// Lets the clip that carries Tumka along the old race's course stop her at the rope's end and end the race.
class AnimatePlayerController : public Component {
 public:
  static void Describe(Schema<AnimatePlayerController>& schema) {
    using Self = AnimatePlayerController;
    schema.Field("mainScript", &Self::mainScript)
        .Field("animatorPlayer", &Self::animatorPlayer)
        .Operation("Check", &Self::Check)
        .Operation("Walk", &Self::Walk)
        .Operation("Idle", &Self::Idle)
        .Operation("Finish", &Self::Finish);
  }

 private:
  void Check(int pos) { mainScript->CheckAnimate(pos); }
  void Walk() { animatorPlayer->Play("spec_run"); }
  void Idle() { animatorPlayer->Play("idle"); }
  void Finish() { mainScript->AnimationTumkaFinish(); }

  Handle<MiniGame3Behaviour> mainScript;
  Handle<Animator> animatorPlayer;
};

REGISTER_COMPONENT(AnimatePlayerController);

}  // namespace RopeRace
