#pragma once

#include "framework/core/AgentObject.h"
#include "framework/core/Utils.h"

/// Runs routines for code that is no component: for the whole run, or (`bindOnScene`) until the active scene ends.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  static RoutineHandle Start(Routine routine, bool bindOnScene = false);
  static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }

  /// Waits for `instruction`, which is anything that can be awaited, and then calls back.
  template <class Instruction>
  static RoutineHandle Start(Instruction instruction, Callback<> callback, bool bindOnScene, bool repeating = false) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
  }

  /// The same as a routine that has not been started.
  template <class Instruction>
  static Routine InstructionCallback(Instruction instruction, Callback<> callback, bool repeating) {
    do {
      co_await instruction;
      Utils::Try("CoroutineHandler", callback);
    } while (repeating && callback);
  }

  static void Stop(const RoutineHandle& routine) { routine.Stop(); }
  static void StopAllOnScene();
};
