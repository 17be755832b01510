#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// What the ship lanes need of the game that holds them: whether they are paused or over, a way to ask for the pause
/// that a third hit brings, and a register of their moves, which that pause freezes.
class LaneHost : public Component {
 public:
  virtual bool IsPause() const = 0;
  virtual bool GameIsOver() const = 0;
  virtual void Pause() = 0;
  virtual void AddTweenToStack(const Tween& tween) = 0;
};
