/*
 * Steps a vector towards its target once a frame and passes each value to the callback. `Play`
 * drives `Step` until the last pass has ended, and then runs the completion actions in the order
 * they were added.
 */
#include "framework/core/DoSmoothInstruction.h"

#include "engine/core/Time.h"
#include "framework/core/Utils.h"

// A plain number travels as the x of a vector, so both kinds share one path.
DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration,
                          [onChange = std::move(onChange)](Vec3 value) { onChange(value.x); }) {}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange)
    : startValue_(current),
      current_(current),
      target_(target),
      multiplier_(Utils::CalcMultiplier(current, target, std::max(duration, 0.F))),
      change_(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Callback<> action) {
  complete_.push_back(std::move(action));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime_ = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
  // Holds the passes after the first: 3 becomes 2, 0 and 1 both mean a single pass, and a negative
  // count stays as it is.
  loopCount_ = loopCount > 0 ? loopCount - 1 : loopCount;
  likeYoyo_ = likeYoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current_, target_);
  return *this;
}

// Takes the instruction by value, because the routine goes on after the temporary it was built
// from has gone.
Routine DoSmoothInstruction::Play(DoSmoothInstruction self) {
  while (self.Step()) co_await NextFrame();
  for (const Callback<>& action : self.complete_) action();
}

bool DoSmoothInstruction::Step() {
  const float frameTime = unscaledTime_ ? Time::UnscaledDelta() : Time::Delta();
  current_ = multiplier_ > 0 ? MoveTowards(current_, target_, frameTime * multiplier_) : target_;
  change_(current_);
  if (current_ != target_) return true;
  if (loopCount_ == 0) return false;

  if (likeYoyo_) {
    // `current_` already stands at the old target, so swapping the ends is enough to send it back.
    std::swap(startValue_, target_);
  } else {
    current_ = startValue_;
  }
  // A negative count is never lowered, which keeps the loop endless.
  if (loopCount_ > 0) --loopCount_;
  return true;
}
