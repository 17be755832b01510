/*
 * Checks the callback and the time, then hands both to a `CoroutineHandler` routine that waits in
 * real or in game time. Very short single delays take the way through `NextFrameCall` instead.
 */
#include "framework/core/DelayedCallHandler.h"

#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"

namespace {

void Require(const Callback<>& callback) {
  if (callback == nullptr) throw std::invalid_argument("callback cannot be empty");
}

RoutineHandle Schedule(Callback<> callback, float delay, bool realtime, bool undestroyable, bool repeating) {
  // `CoroutineHandler` asks whether to bind to the scene, which is the opposite of
  // `undestroyable`.
  return realtime ? CoroutineHandler::Start(RealSeconds(delay), std::move(callback), !undestroyable, repeating)
                  : CoroutineHandler::Start(Seconds(delay), std::move(callback), !undestroyable, repeating);
}

}  // namespace

RoutineHandle DelayedCallHandler::Invoke(Callback<> callback, float time, bool realtime, bool undestroyable) {
  Require(callback);
  // At a frame time of 0.016 a delay of 0.01 goes to the next frame, while 0.02 becomes a routine.
  if (time >= Time::Delta()) return Schedule(std::move(callback), time, realtime, undestroyable, false);
  NextFrameCall::Add(std::move(callback));
  return {};
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Callback<> callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
  Require(callback);
  if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
  return Schedule(std::move(callback), repeat_rate, realtime, undestroyable, true);
}

// Skips the comparison with the frame time, so even a very short delay gives a handle that can be
// stopped.
RoutineHandle DelayedCallHandler::DelayedCallScaled(Callback<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}
