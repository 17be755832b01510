/*
 * Waits for one tap on the plate, then plays its door and fire animations and hands over to the
 * next stage.
 */
#include "game/minigames/kitchen/tap/PlateMiniGame4.h"

REGISTER_COMPONENT(PlateMiniGame4);

void PlateMiniGame4::Describe(Schema<PlateMiniGame4>& schema) {
  schema.Extends<PromptingStation>()
      .Field("plateAnimator", &PlateMiniGame4::plateAnimator)
      .Field("soundFx", &PlateMiniGame4::soundFx);
}

void PlateMiniGame4::Active() {
  Gestures::Listen(GestureKind::Tap, this, &PlateMiniGame4::OnTap);
  StartPrompts();
}

void PlateMiniGame4::OnTap(const Gesture& tap) {
  if (!active || !tap.IsOn(object())) return;
  Sound(soundFx).Play();
  plateAnimator->Play("plateDoorOpen");
  // Played on layer 1, so it runs alongside the door's animation instead of replacing it.
  plateAnimator->Play("Fire_On", {.layer = 1});
  Retire();
  controller()->RandFinishSoundAndNextStage();
  SetEnabled(false);
}
