#pragma once

#include "engine/routine/Routine.h"
#include "framework/core/SafeEvent.h"

/// The game's pause, which stops game time and sound. It follows the application into the background and back, but a
/// pause that the player chose survives that trip.
class PauseManager {
 public:
  static void Init();

  static void SetPause(bool pause) { SetPause(pause, true); }
  static void TogglePause() { SetPause(!IsPaused()); }
  static bool IsPaused();
  static SafeEvent<bool>& OnPause();

 private:
  static void SetPause(bool pause, bool save_state);
  static void OnApplicationPause(bool pause);
  static Routine UpdateTimeScale();
};
