#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace playtest {

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

/// How long steps, draws and loads really took, in milliseconds.
class Timings {
 public:
  /// A scene is built in one step and comes to life in a later one. Building cannot be seen from outside, so the
  /// slowest step since the last scene began is taken for it. Both count as loading, and not as steps. Nor do the steps
  /// in which the game starts up.
  void AddStep(double duration, bool sceneBegan, bool startingUp = false) {
    if (!sceneBegan) {
      if (duration > slowestRecentStep_) {
        slowestRecentStep_ = duration;
        slowestRecent_ = startingUp ? kNone : steps_.size();
      }
      if (!startingUp) steps_.push_back(static_cast<float>(duration));
      return;
    }
    if (slowestRecent_ < steps_.size()) steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(slowestRecent_));
    undrawnLoad_ = slowestRecentStep_ + duration;
    slowestLoad_ = std::max(slowestLoad_, undrawnLoad_);
    slowestRecentStep_ = 0;
    slowestRecent_ = kNone;
  }
  /// A scene's first drawn frame decodes its pictures, so it counts as loading. The frames drawn while the game starts
  /// up count as no draws.
  void AddDraw(double duration, bool startingUp = false) {
    if (undrawnLoad_ != 0) {
      slowestLoad_ = std::max(slowestLoad_, std::exchange(undrawnLoad_, 0) + duration);
    } else if (!startingUp) {
      draws_.push_back(static_cast<float>(duration));
    }
  }

  double StepP99() const { return P99(steps_); }
  double DrawP99() const { return P99(draws_); }
  double slowestLoad() const { return slowestLoad_; }

 private:
  static double P99(std::vector<float> durations) {
    if (durations.empty()) return 0;
    const auto rank = durations.begin() + std::ssize(durations) * 99 / 100;
    std::ranges::nth_element(durations, rank);
    return *rank;
  }

  static constexpr std::size_t kNone = -1;

  std::vector<float> steps_, draws_;
  std::size_t slowestRecent_ = kNone;  ///< Its place in `steps_`.
  double slowestRecentStep_ = 0, undrawnLoad_ = 0, slowestLoad_ = 0;
};

}  // namespace playtest
