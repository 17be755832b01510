#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Handle.h"

class Wait;

/// A script that can wait: a member function that returns `Routine` and uses `co_await`. It does nothing until a
/// component runs it or another routine awaits it. Take its parameters by value, and never make it a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait* wait = nullptr;
    Routine* nested = nullptr;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  /// A routine with nothing to do.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool finished() const { return !frame_ || frame_.done(); }

  /// Runs on to the next wait, whether or not the last one is over. False at the end; a failure is thrown on.
  /// To drive a routine from another one: `while (inner.Step()) co_await inner.wait();`
  bool Step();
  /// What it waits for now, however deeply nested.
  Wait& wait() const;

  // Awaiting a routine runs its first step at once. If that is also its last, one frame is waited, so no loop spins.
  static bool await_ready() { return false; }
  void await_suspend(Frame outer) { outer.promise().nested = this; }
  void await_resume() const { ThrowFailure(); }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  bool Advance();
  void ThrowFailure() const;

  Frame frame_;
};

/// When in a frame a waiting routine is looked at.
enum class WaitPhase { PhysicsStep, Update, EndOfFrame };

/// Something to `co_await`. Every wait gives up control at least once, even if it is over from the start.
class Wait {
 public:
  explicit Wait(WaitPhase phase = WaitPhase::Update) : phase_(phase) {}
  virtual ~Wait() = default;

  WaitPhase phase() const { return phase_; }
  virtual bool Over() { return true; }

  static bool await_ready() { return false; }
  void await_suspend(Routine::Frame frame) {
    Begin();
    frame.promise().wait = this;
  }
  void await_resume() const {}

 private:
  virtual void Begin() {}

  WaitPhase phase_;
};

inline Wait NextFrame() { return Wait(WaitPhase::Update); }
/// Asked for at the end of a frame, it waits for the end of the next one.
inline Wait EndOfFrame() { return Wait(WaitPhase::EndOfFrame); }
inline Wait NextPhysicsStep() { return Wait(WaitPhase::PhysicsStep); }

/// Waits in the game's time, which stands still in a pause.
class Seconds : public Wait {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

  bool Over() override;

 private:
  void Begin() override;
  virtual double Now() const;

  float seconds_;
  double end_ = 0;
};

/// Waits whatever the time scale.
class RealSeconds : public Seconds {
 public:
  using Seconds::Seconds;

 private:
  double Now() const override;
};

/// Waits until `condition()` holds, asking once a frame. Other things become awaitable by returning one from their
/// `operator co_await`.
template <class Condition>
class Until : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}

  bool Over() override { return static_cast<bool>(condition_()); }

 private:
  Condition condition_;
};

struct RoutineRun;

/// A routine that a component was given to run. It can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<RoutineRun> run) : run_(run) {}

  bool running() const;
  /// A routine that stops itself goes on to its next wait.
  void Stop() const;

  auto operator co_await() const {
    return Until([self = *this] { return !self.running(); });
  }

 private:
  Handle<RoutineRun> run_;
};
