#pragma once

#include "framework/core/AgentObject.h"

/// Actions to run on the main thread at the next update. Any thread may post them, but only a post from the main thread
/// makes the agent that runs them.
class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  static void Add(Callback<> action);
  /// Does nothing if an equal action is waiting.
  static void AddOneTimeCall(Callback<> action);
  static bool Contains(const Callback<>& action);
  /// Saves the store once, however often it is asked within a frame.
  static void SavePrefs();

 private:
  static void Post(Callback<> action, bool unlessWaiting);

  void OnUpdate() override;
};
