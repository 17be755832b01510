/*
 * Steps a chain of nested coroutines from the inside out: Advance resumes the innermost first and,
 * once that has ended, goes on with its awaiter in the same call.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"

bool Routine::Step() {
  if (Advance()) return true;
  ThrowFailure();
  return false;
}

bool Routine::Advance() {
  if (finished()) return false;
  promise_type& state = frame_.promise();
  if (state.nested != nullptr && state.nested->Advance()) return true;
  // Both point at objects that the resumed frame may destroy; the next co_await sets one anew.
  state.nested = nullptr;
  state.wait = nullptr;
  frame_.resume();
  if (frame_.done()) return false;
  if (state.nested != nullptr) state.nested->Advance();
  return true;
}

Wait& Routine::wait() const {
  static Wait oneFrame;
  if (finished()) return oneFrame;
  const promise_type& state = frame_.promise();
  if (state.nested != nullptr) return state.nested->wait();
  return state.wait != nullptr ? *state.wait : oneFrame;
}

void Routine::ThrowFailure() const {
  // The failure is taken out as it is thrown, so it is thrown only once.
  if (frame_ && frame_.promise().failure) std::rethrow_exception(std::exchange(frame_.promise().failure, nullptr));
}

void Seconds::Begin() { end_ = Now() + seconds_; }
bool Seconds::Over() { return Time::Reached(Now(), end_); }
double Seconds::Now() const { return Time::Now(); }
double RealSeconds::Now() const { return Time::UnscaledNow(); }
