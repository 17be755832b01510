#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"

class Component;

/// Keeps the routines and delayed calls of all components. Scripts reach it through `Component`.
class Scheduler {
 public:
  /// All of an owner's, or only those of one name.
  using Name = std::optional<std::string_view>;

  struct Call {
    Handle<Component> owner;
    Callback<> callback;
    std::string name;
    double due = 0;
    float period = 0;  ///< 0 for a single call.
  };

  Scheduler();
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine, std::string name);
  void Stop(const Component& owner, Name name);
  void Resume(WaitPhase phase);

  void Add(Call call);
  void Cancel(const Component& owner, Name name);
  bool IsPending(const Component& owner, Name name) const;
  void MakeDueCalls();

  /// Frees what has ended. Never called while a routine runs, and always before an owner is freed.
  void Sweep();
  void Clear();

 private:
  void Step(RoutineRun& run) const;
  bool HasWaitedOnePass(const RoutineRun& run, WaitPhase phase) const;

  std::vector<std::unique_ptr<RoutineRun>> runs_;
  std::vector<Call> calls_;
  std::vector<std::size_t> due_;
  std::uint64_t pass_ = 0;
};
