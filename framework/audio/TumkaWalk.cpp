/*
 * Registers the operations of the walk by name: `Step` plays the sound in `soundFxStep`, while the
 * other two only set the public flag `stop`.
 */
#include "framework/audio/TumkaWalk.h"

#include "framework/audio/AudioController.h"

REGISTER_COMPONENT(TumkaWalk);

void TumkaWalk::Describe(Schema<TumkaWalk>& schema) {
  schema.Field("soundFxStep", &TumkaWalk::soundFxStep)
      .Field("stop", &TumkaWalk::stop)
      .Operation("Step", &TumkaWalk::Step)
      .Operation("StartWalk", &TumkaWalk::StartWalk)
      .Operation("StopWalk", &TumkaWalk::StopWalk);
}

void TumkaWalk::Step() { AudioController::PlaySound(soundFxStep); }
