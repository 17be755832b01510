/*
 * The runs live in one shared list, and a Tween is just a handle to one of them. Setters change
 * the run in place through Changed and return the same handle, so calls can be chained. UpdateAll
 * advances the list and deletes ended runs after its loop, so a run that a callback kills stays
 * valid until then.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Service.h"
#include "engine/tween/TweenRun.h"

namespace {

struct AllRuns {
  std::vector<std::unique_ptr<TweenRun>> runs;
};

std::vector<std::unique_ptr<TweenRun>>& Runs() { return Service<AllRuns>().runs; }

}  // namespace

// The list holds pointers, so a run keeps its address while callbacks make the list grow.
Tween::Tween(Handle<Object> target, float seconds, std::unique_ptr<Motion> motion)
    : run_(*Runs().emplace_back(std::make_unique<TweenRun>(target, seconds, std::move(motion)))) {}

template <class Change>
Tween Tween::Changed(Change change) const {
  // The handle is empty once the run has been deleted; the change is then dropped.
  if (run_) change(*run_);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return Changed([&](TweenRun& run) { run.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
  return Changed([&](TweenRun& run) { run.delay = std::max(seconds, 0.F); });
}

Tween Tween::Looped(int passes, LoopKind kind) const {
  return Changed([&](TweenRun& run) {
    // Looped(-5) is endless and Looped(0) runs once.
    run.passes = passes < 0 ? kForever : std::max(passes, 1);
    run.loopKind = kind;
  });
}

Tween Tween::BySpeed(bool on) const {
  return Changed([&](TweenRun& run) { run.bySpeed = on; });
}

Tween Tween::Unscaled(bool on) const {
  return Changed([&](TweenRun& run) { run.unscaled = on; });
}

Tween Tween::WithId(std::string id) const {
  return Changed([&](TweenRun& run) { run.id = std::move(id); });
}

Tween Tween::For(Handle<Object> target) const {
  return Changed([&](TweenRun& run) { run.target = target; });
}

Tween Tween::OnStart(Callback<> callback) const {
  return Changed([&](TweenRun& run) { run.onStart.Add(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
  return Changed([&](TweenRun& run) { run.onUpdate.Add(callback); });
}

Tween Tween::OnStep(Callback<> callback) const {
  return Changed([&](TweenRun& run) { run.onStep.Add(callback); });
}

Tween Tween::OnPause(Callback<> callback) const {
  return Changed([&](TweenRun& run) { run.onPause.Add(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return Changed([&](TweenRun& run) { run.onComplete.Add(callback); });
}

Tween Tween::OnWaypoint(Callback<int> callback) const {
  // The callback hangs on the motion, not on the run like the others.
  return Changed([&](TweenRun& run) { run.motion->reachedWaypoint.Add(callback); });
}

bool Tween::active() const { return run_ && run_->active(); }
bool Tween::playing() const { return active() && !run_->paused; }

void Tween::Pause() const {
  // A second Pause raises nothing. The flag stops Advance but not Seek, so a nested tween goes on
  // with its sequence.
  if (active() && !std::exchange(run_->paused, true)) run_->onPause.Raise();
}

void Tween::Play() const {
  if (active()) run_->paused = false;
}

void Tween::Kill(Completing completing) const {
  if (active()) run_->Kill(completing);
}

template <class Test>
Tweens Tweens::Where(Test test) {
  Tweens found;
  for (const auto& run : Runs()) {
    // Nested runs are left out: a tween inside a sequence is found by neither target nor id. The
    // result is a snapshot of handles, so callbacks may make tweens while it is worked through.
    if (run->active() && !run->nested() && test(*run)) found.tweens_.push_back(Tween(*run));
  }
  return found;
}

Tweens Tweens::All() {
  return Where([](const TweenRun&) { return true; });
}

Tweens Tweens::Of(Handle<Object> target) {
  return Where([&](const TweenRun& run) { return run.target == target; });
}

Tweens Tweens::WithId(std::string_view id) {
  return Where([&](const TweenRun& run) { return run.id == id; });
}

Tweens Tweens::Pause() const {
  Tweens stopped;
  for (const Tween& tween : tweens_) {
    // Asked first, since Pause changes the answer.
    if (tween.playing()) stopped.tweens_.push_back(tween);
    tween.Pause();
  }
  return stopped;
}

void Tweens::Play() const {
  for (const Tween& tween : tweens_) tween.Play();
}

void Tweens::Kill(Completing completing) const {
  for (const Tween& tween : tweens_) tween.Kill(completing);
}

void Tweens::UpdateAll() {
  auto& runs = Runs();
  // Those that callbacks make wait for the next frame.
  for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
    TweenRun& run = *runs[index];
    // A nested run gets its time from its sequence's Seek.
    if (run.nested() || !run.active()) continue;
    try {
      run.Advance();
    } catch (const std::exception& failure) {
      // A failing tween ends without completion calls, and the others still advance.
      run.Kill(Completing::No);
      ReportFailure(failure);
    }
  }
  // A sequence may go before its parts: they hold only a handle to it.
  std::erase_if(runs, [](const auto& run) { return !run->active(); });
}
