/*
 * Time comes in through Advance or from a sequence's timeline, and both lead to Seek, which counts
 * the passes done, plays the ends of those just finished and shows the share of the current one.
 * Callbacks may kill the run on the way, hence the repeated active() checks.
 */
#include "engine/tween/TweenRun.h"

#include "engine/core/Time.h"

TweenRun::TweenRun(Handle<Object> target, float seconds, std::unique_ptr<Motion> motion)
    : target(target), motion(std::move(motion)), seconds(std::max(seconds, 0.F)) {}

float TweenRun::NestIn(TweenRun& sequence) {
  if (passes == Tween::kForever) throw std::logic_error("an endless tween cannot be part of a sequence");
  nested_ = true;
  sequence_ = sequence;
  if (bySpeed) Begin();  // To learn its length; it begins again in its turn.
  // A delay of 1 and 3 passes of 2 s take 7 s.
  return delay + seconds * static_cast<float>(passes);
}

void TweenRun::Advance() {
  const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (paused || delta == 0) return;
  Seek(elapsed_ += delta);
}

void TweenRun::Begin() {
  motion->Begin();
  // 10 units at 4 per second give 2.5 s. Clearing the flag keeps a second Begin from converting
  // again.
  if (std::exchange(bySpeed, false)) seconds = seconds > 0 ? motion->Distance() / seconds : 0;
  if (passes == Tween::kForever) seconds = std::max(seconds, Time::UnscaledDelta());  // Or it would spin.
}

int TweenRun::PassesDoneAt(double time) const {
  if (seconds == 0) return passes;
  // The margin absorbs rounding: with passes of 2 s, 3.999995 already counts as 2 passes.
  const auto done = static_cast<int>((time + 1e-5) / seconds);
  return passes == Tween::kForever ? done : std::min(done, passes);
}

void TweenRun::Seek(double time) {
  if (!Time::Reached(time, delay)) return Rewind();
  time = std::max(time - delay, 0.0);
  // A finished nested run is still sought by its timeline and must not complete again.
  if (!active() || (passesDone_ == passes && PassesDoneAt(time) == passes)) return;

  seeking_ = underWay_ = true;
  if (!std::exchange(begun_, true)) {
    Begin();
    onStart.Raise();
  }
  // Counted only now, as Begin may have changed seconds.
  const int done = PassesDoneAt(time);
  passesDone_ = std::min(passesDone_, done);
  while (active() && passesDone_ < done) FinishPass();
  // At 5 s with passes of 2 s, pass 2 is shown at 0.5.
  if (active() && done != passes) Show(done, static_cast<float>(std::max(time / seconds - done, 0.0)));
  if (active()) onUpdate.Raise();
  seeking_ = false;

  if (active() && done == passes) {
    // A nested run stays active, since its sequence may loop or go back.
    ended_ = !nested_;
    onComplete.Raise();
  }
  if (std::exchange(finishWanted_, false)) Kill(Completing::Yes);
}

void TweenRun::FinishPass() {
  Show(passesDone_++, 1);
  if (active()) onStep.Raise();
  // passesDone_ is now the next pass. To and fro, pass 1 runs back from where pass 0 ended, so
  // nothing is rewound.
  if (active() && passesDone_ != passes && !Backwards(passesDone_)) motion->Rewind();
}

void TweenRun::Show(int pass, float share) {
  motion->Apply(::Eased(ease, Backwards(pass) ? 1 - share : share), loopKind == LoopKind::Incremental ? pass : 0);
}

void TweenRun::Rewind() {
  // A run that has shown nothing must not write its start value over what an earlier entry has
  // set.
  if (!active() || !std::exchange(underWay_, false)) return;
  passesDone_ = 0;
  motion->Apply(0, 0);
  motion->Rewind();
}

void TweenRun::Kill(Completing completing) {
  if (completing == Completing::Yes && passes != Tween::kForever && active()) {
    // Asked from inside one of its own callbacks, it finishes as soon as that step is over.
    finishWanted_ = seeking_;
    if (seeking_) return;
    // Until Begin, seconds still holds a speed.
    if (bySpeed) Begin();
    Seek(delay + static_cast<double>(seconds) * passes);
  }
  ended_ = true;
}
