#pragma once

#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// Reminds an idle player in two steps: after three seconds it glows, and after six it asks again.
class WaterStation : public PromptingStation {
 protected:
  /// Asks at once. It is `active` from now on, and reminds for as long as it stays so.
  void StartAsking(const Line& prompt);
  virtual void Glow(bool on) = 0;

 private:
  Routine Remind(Line prompt);
  Routine Flash();
};
