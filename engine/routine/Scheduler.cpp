/*
 * Runs routines from wait to wait and makes delayed calls when they fall due. Start takes the
 * first step at once, and Resume steps the routines of one phase whose wait is over. Stopping or
 * cancelling only marks an entry, since its routine may be executing at that moment, and Sweep
 * later frees what was marked. Scripts can add entries while they run, so the loops that run them
 * go by index.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

struct RoutineRun : Tracked {
  Routine routine;
  Handle<Component> owner;
  std::string name;
  bool running = true;
  std::int64_t lastFrame = 0;  ///< When it last stepped.
  std::uint64_t lastPass = 0;
};

namespace {

template <class Task>
bool Matches(const Task& task, const Component& owner, Scheduler::Name name) {
  return task.owner.get() == &owner && (!name || task.name == *name);
}

}  // namespace

bool RoutineHandle::running() const { return run_ && run_->running; }

void RoutineHandle::Stop() const {
  if (run_) run_->running = false;
}

// Defined here, where RoutineRun is complete, as the unique_ptrs in runs_ need it to be.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string name) {
  RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>());
  run.routine = std::move(routine);
  run.owner = owner;
  run.name = std::move(name);
  Step(run);
  return RoutineHandle(run);
}

void Scheduler::Stop(const Component& owner, Name name) {
  for (const auto& run : runs_) {
    if (Matches(*run, owner, name)) run->running = false;
  }
}

void Scheduler::Resume(WaitPhase phase) {
  ++pass_;
  // The count is fixed first, so routines started during this pass, which have already taken a
  // step, are not visited.
  for (std::size_t index = 0, count = runs_.size(); index < count; ++index) {
    RoutineRun& run = *runs_[index];
    if (!run.running || run.routine.wait().phase() != phase || !HasWaitedOnePass(run, phase)) continue;
    try {
      if (run.routine.wait().Over()) Step(run);
    } catch (const std::exception& failure) {
      run.running = false;
      ReportFailure(failure);
    }
  }
}

bool Scheduler::HasWaitedOnePass(const RoutineRun& run, WaitPhase phase) const {
  // For Update the frame decides: a routine that started or stepped earlier in this frame is left
  // until the next one.
  return phase == WaitPhase::Update ? run.lastFrame != Time::Frame() : run.lastPass != pass_;
}

void Scheduler::Step(RoutineRun& run) const {
  run.lastFrame = Time::Frame();
  run.lastPass = pass_;
  Guard([&] { run.routine.Step(); });
  if (run.routine.finished()) run.running = false;
}

void Scheduler::Add(Call call) { calls_.push_back(std::move(call)); }

void Scheduler::Cancel(const Component& owner, Name name) {
  for (Call& call : calls_) {
    if (Matches(call, owner, name)) call.owner = nullptr;
  }
}

bool Scheduler::IsPending(const Component& owner, Name name) const {
  return std::ranges::any_of(calls_, [&](const Call& call) { return Matches(call, owner, name); });
}

void Scheduler::MakeDueCalls() {
  due_.clear();
  for (std::size_t index = 0; index < calls_.size(); ++index) {
    if (Time::Reached(Time::Now(), calls_[index].due)) due_.push_back(index);
  }
  std::ranges::sort(due_, {}, [&](std::size_t index) { return std::pair(calls_[index].due, index); });
  for (const std::size_t index : due_) {
    Call& call = calls_[index];
    // An earlier callback of this round may have cancelled this call or destroyed its owner.
    if (!call.owner || call.owner->destroyed()) continue;
    if (call.period > 0) {
      // Keeps the beat but drops missed calls: due 10, period 0.5, now 12 and delta 0.02 give
      // max(10.5, 12.01), so 12.01.
      call.due = std::max(call.due + call.period, Time::Now() + Time::Delta() / 2);
    } else {
      call.owner = nullptr;
    }
    Guard(call.callback);
  }
}

void Scheduler::Sweep() {
  std::erase_if(calls_, [](const Call& call) { return !call.owner; });
  // Ending a routine runs the destructors of its locals, which may start or stop others: so not inside the erase.
  for (std::size_t index = 0; index < runs_.size(); ++index) {
    if (!runs_[index]->running) runs_[index]->routine = {};
  }
  // Asks the routine and not the flag: a run that a destructor stopped after the loop had passed
  // it still holds its locals, and must wait for the next Sweep.
  std::erase_if(runs_, [](const auto& run) { return run->routine.finished(); });
}

void Scheduler::Clear() {
  for (const auto& run : runs_) run->running = false;
  Sweep();
  // Comes after the Sweep, so that calls added by the destructors it runs go too.
  calls_.clear();
}
