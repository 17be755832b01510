#pragma once

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"

/// Delayed calls for code that is no component. A `realtime` one also comes while the game is paused, and an
/// `undestroyable` one also after the scene has ended.
class DelayedCallHandler {
 public:
  /// A delay shorter than a frame goes to `NextFrameCall`, and then cannot be stopped.
  static RoutineHandle Invoke(Callback<> callback, float time, bool realtime = false, bool undestroyable = false);
  static RoutineHandle InvokeRepeating(Callback<> callback, float repeat_rate, bool realtime = false,
                                       bool undestroyable = false);
  static RoutineHandle DelayedCallScaled(Callback<> callback, float t, bool undestroyable = false);
};
