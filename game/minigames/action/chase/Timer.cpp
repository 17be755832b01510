/*
 * Runs the tapping contest of the scuffle. StartTimer sets the gauge to three quarters and starts
 * one routine that drains it and another that plays random lines, along with a repeating tip.
 * Touches fill the gauge, and once it is full ContinueGame puts the timer away and hands over to
 * the controller's EndDust.
 */
#include "game/minigames/action/chase/Timer.h"

#include "engine/core/Log.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/tutorials/SpotGestures.h"

namespace ChaseRunner {

void Timer::Describe(Schema<Timer>& schema) {
  schema.Field("mainScript", &Timer::mainScript)
      .Field("scaleImage", &Timer::scaleImage)
      .Field("timer", &Timer::timer)
      .Field("clock", &Timer::clock);
}

void Timer::StartTimer() {
  timer->SetActive(true);
  scaleImage->SetFill(0.75F);
  Run(Time());
  Run(PlayRandomSound());
  RestartTip();
}

void Timer::TouchMoveScale() {
  if (!timer->activeSelf()) return;
  RestartTip();
  clock->Play("tug", {.at = 0});
  // One touch makes up for 1.5 seconds of draining at 0.05 a second. From 0.75, three quick
  // touches give 0.975 and the fourth passes the 0.99 limit.
  scaleImage->SetFill(scaleImage->fill() + 0.075F);
  if (scaleImage->fill() >= 0.99F) ContinueGame();
}

Routine Timer::Time() {
  while (true) {
    co_await Seconds(0.1F);
    scaleImage->SetFill(scaleImage->fill() - 0.005F);
  }
}

Routine Timer::PlayRandomSound() {
  const std::array soundArray{Sound("p2-2").Polish("p2-2_game"), Sound("p2-3").Polish("p2-3_game"),
                              Sound("p2-4").Polish("p2-4_game"), Sound("p2-5").Polish("p2-5_game"),
                              Sound("p3-2").Polish("p3-2_game"), Sound("p3-3").Polish("p3-3_game"),
                              Sound("p3-4").Polish("p3-4_game"), Sound("p3-5")};
  co_await Seconds(3);
  while (true) {
    Random::Pick(soundArray).PlayIfQuiet();
    co_await Seconds(2);
  }
}

void Timer::RestartTip() {
  // Each touch drops the pending tips, so the finger shows up only after a lull.
  CancelCalls();
  _finger.Stop();
  CallEvery(0.5F, 2, {this, &Timer::ShowTip});
}

void Timer::ShowTip() {
  if (_finger.IsPlaying()) return;
  // On the scuffle, on whichever deck that is.
  const float deck = kFloorHeights.at(mainScript->GetLevel()) - kFloorHeights[0];
  _finger = FingerTutorial(Vyx_Tutorials::Tap({-1, deck + 1.4F}));
  _finger.Play();
}

void Timer::PutAway() {
  CancelCalls();
  StopRoutines();
  // Once this is inactive, TouchMoveScale ignores late touches.
  timer->SetActive(false);
}

void Timer::ContinueGame() {
  PutAway();
  mainScript->EndDust();
}

void Timer::GameOver() {
  PutAway();
  Log::Info("GameOver");
  clock->SetEnabled(false);
}

REGISTER_COMPONENT(Timer);

}  // namespace ChaseRunner
