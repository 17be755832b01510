/*
 * Registers for pause events after the first scene, then keeps the tweens that each pause stopped,
 * to play them on resuming.
 */
#include "framework/core/TweenSetup.h"

#include "engine/core/Startup.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/PauseManager.h"

ON_STARTUP(AfterFirstScene, TweenSetup::Init);

void TweenSetup::Init() {
  AwakeStatic::Done();
  PauseManager::OnPause().Add(&OnPause);
}

void TweenSetup::OnPause(bool paused) {
  Tweens& stopped = Service<TweenSetup>().paused_tweens_;
  if (paused) {
    stopped = Tweens::All().Pause();
  } else {
    // The set is emptied as it is played, so a second resume without a pause starts nothing.
    std::exchange(stopped, {}).Play();
  }
}
