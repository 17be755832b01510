#pragma once

#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// The oven: one tap lights it and opens its door.
class PlateMiniGame4 : public PromptingStation {
 public:
  static void Describe(Schema<PlateMiniGame4>& schema);

  void Active();

 private:
  void OnTap(const Gesture& tap);

  Handle<Animator> plateAnimator;
  std::string soundFx;
};
