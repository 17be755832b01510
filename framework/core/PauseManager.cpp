#include "framework/core/PauseManager.h"

#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsInterop.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CoroutineHandler.h"

ON_STARTUP(AfterFirstScene, PauseManager::Init);

namespace {

struct PauseState {
  SafeEvent<bool> pauseEvent;
  bool paused = false;
  bool game_paused = false;  ///< By the player, not by the application.
};

}  // namespace

void PauseManager::Init() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause().Add(&OnApplicationPause);
}

bool PauseManager::IsPaused() { return Service<PauseState>().paused; }
SafeEvent<bool>& PauseManager::OnPause() { return Service<PauseState>().pauseEvent; }

void PauseManager::SetPause(bool pause, bool save_state) {
  PauseState& state = Service<PauseState>();
  if (std::exchange(state.paused, pause) == pause) return;
  if (save_state) state.game_paused = pause;
  Time::SetScale(pause ? 0 : 1);
  Listener::SetPaused(pause);
  if (pause) CoroutineHandler::Start(UpdateTimeScale());
  state.pauseEvent.Invoke(pause);
}

void PauseManager::OnApplicationPause(bool pause) {
  if (!Service<PauseState>().game_paused && !AdsInterop::isFullscreenAdVisible()) SetPause(pause, false);
}

/// Physics steps come only while time runs, so one during a pause means that somebody has set the time going again.
Routine PauseManager::UpdateTimeScale() {
  while (true) {
    co_await NextPhysicsStep();
    if (!IsPaused()) co_return;
    Time::SetScale(0);
  }
}
