/*
 * Turns the operations called by animation events into sounds: a footstep in a random variant, a
 * cheer and two fixed effects. The cheers are also counted, and once there are enough of them, a
 * flag of the `Animator` on the same object is switched off.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioController.h"

/// The sounds that a character's animation events ask for.
class SoundsWhenWalking : public Component {
 public:
  static void Describe(Schema<SoundsWhenWalking>& schema) {
    schema.Field("fx", &SoundsWhenWalking::fx)
        .Field("joy", &SoundsWhenWalking::joy)
        .Field("onFx", &SoundsWhenWalking::onFx)
        .Field("actionFx", &SoundsWhenWalking::actionFx)
        .Field("countJoy", &SoundsWhenWalking::countJoy)
        .Operation("ActiveSound", &SoundsWhenWalking::ActiveSound)
        .Operation("Joy", &SoundsWhenWalking::Joy)
        .Operation("On", &SoundsWhenWalking::On)
        .Operation("Action", &SoundsWhenWalking::Action);
  }

 private:
  static constexpr int kStepVariants = 4;

  // `fx` is only the start of the name and the variant's number follows, as in "shagi_po_palybe2".
  // A clip is needed for each variant.
  void ActiveSound() { AudioController::PlaySound(fx + std::to_string(Random::Int(1, kStepVariants + 1))); }
  void On() { AudioController::PlaySound(onFx); }
  void Action() { AudioController::PlaySound(actionFx); }

  void Joy() {
    AudioController::PlaySound(joy);
    // With `countJoy` at 3, the third cheer clears the flag. The counter is not set back, so each
    // later cheer clears it again. With 0 nothing is counted and no `Animator` is needed.
    if (countJoy > 0 && ++joyCountPlay >= countJoy) object().Get<Animator>()->SetBool("JoyWithEventBool", false);
  }

  std::string fx = "shagi_po_palybe";
  std::string joy, onFx, actionFx;
  int countJoy = 0;  ///< The cheers after which the joy ends; 0 for never.
  int joyCountPlay = 0;
};

REGISTER_COMPONENT(SoundsWhenWalking);
