#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

/// Moves a number or a vector to a target at a constant speed, and reports each step. Await it, or run it as a routine.
class DoSmoothInstruction {
 public:
  DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange);
  DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange);

  DoSmoothInstruction& OnComplete(Callback<> action);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  /// The number of passes, endless if negative. With `likeYoyo` every other one runs backwards.
  DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
  /// Runs from the target back to the start.
  DoSmoothInstruction& From();

  operator Routine() const { return Play(*this); }
  Routine operator co_await() const { return Play(*this); }

 private:
  static Routine Play(DoSmoothInstruction self);
  /// False when the last pass has ended.
  bool Step();

  Vec3 startValue_, current_, target_;
  float multiplier_;  ///< Units a second; 0 for a jump.
  Callback<Vec3> change_;
  bool unscaledTime_ = false;
  int loopCount_ = 0;  ///< Passes after this one.
  bool likeYoyo_ = false;
  std::vector<Callback<>> complete_;
};
