#pragma once

#include "engine/tween/Tween.h"

/// Pauses and resumes the tweens with the game. One that its scene had paused already stays so.
class TweenSetup {
 public:
  static void Init();

 private:
  static void OnPause(bool paused);

  Tweens paused_tweens_;
};
