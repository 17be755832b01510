/*
 * Plays the baking scene as one chain: Bake brings the clock forward, awaits Tick and Ring, swaps
 * pie for pieFinish, sends the clock back and asks for the next stage.
 */
#include "game/minigames/kitchen/tap/Clock.h"

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioController.h"

namespace Kitchen {

REGISTER_COMPONENT(Clock);

void Clock::Describe(Schema<Clock>& schema) {
  schema.Field("gameController", &Clock::gameController)
      .Field("positionToMove", &Clock::positionToMove)
      .Field("timeMove", &Clock::timeMove)
      .Field("clockHand", &Clock::clockHand)
      .Field("clockHandHour", &Clock::clockHandHour)
      .Field("rotation", &Clock::rotation)
      .Field("timeRotate", &Clock::timeRotate)
      .Field("soundFxTick", &Clock::soundFxTick)
      .Field("soundFxClock", &Clock::soundFxClock)
      .Field("pie", &Clock::pie)
      .Field("pieFinish", &Clock::pieFinish)
      .Field("steamParticle", &Clock::steamParticle)
      .Field("plate", &Clock::plate);
}

Routine Clock::Bake() {
  // Read before the first move, since the way back needs it.
  const Vec3 startPosition = object().position();
  co_await Move(object(), positionToMove, timeMove);
  co_await Tick();
  co_await Ring();
  pie->SetActive(false);
  pieFinish->SetActive(true);
  // Fires halfway through the two-second return, while the component is still enabled.
  CallAfter(1, {this, &Clock::PutOutOven});
  co_await Move(object(), startPosition, 2);
  gameController->NextStage();
  SetEnabled(false);
}

Routine Clock::Tick() {
  auto ticking = Sound(soundFxTick).Loop();
  // Not awaited: it lasts as long as the two minute-hand turns below, 2 seconds for a timeRotate
  // of 1.
  Rotate(clockHandHour, {0, -180, 60}, timeRotate * 2);
  co_await Rotate(clockHand, clockHand->angles() + rotation, timeRotate, Turning::Full).Eased(Ease::Linear).Looped(2);
  ticking.Stop();
}

Routine Clock::Ring() {
  auto ringing = Sound(soundFxClock).Loop();
  ShakePosition(object(), 1, {.strength = 0.4F, .vibrato = 20});
  PunchScale(object(), Vec3(0.1F), 1, {.vibrato = 15});
  // Shake and punch are not awaited but last this same second, so the sound stops with them.
  co_await Seconds(1);
  ringing.Stop();
}

void Clock::PutOutOven() {
  plate->Play("Fire_Off", {.layer = 1});
  steamParticle->Stop();
  const Handle<AudioSource> sizzle = pie->GetAbove<AudioSource>();
  if (sizzle && sizzle->clip()) AudioController::StopSound(sizzle->clip()->name());
}

}  // namespace Kitchen
