#pragma once

#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// The soup's stove: a touch lights it.
class Plate_tab : public PromptingStation {
 public:
  static void Describe(Schema<Plate_tab>& schema);

  void Activated();

 private:
  void Ask();
  void OnTouchDown(const Gesture& touch);
  void Finish() { controller()->RandFinishSoundAndNextStage(); }
  void SetBoolFire() { plate->SetBool("waite", true); }
  void SetBoolFireStart() { plate->SetBool("start", true); }

  Handle<Animator> plate;  ///< Optional.
  std::string soundFx;     ///< Crackles on to the end of the scene.
};
