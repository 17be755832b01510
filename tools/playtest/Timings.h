#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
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

/// How many durations came to each value, to the nearest 10 µs: a run of any length takes the same room.
class Durations {
 public:
  void Add(double milliseconds) { Count(milliseconds, 1); }
  void Remove(double milliseconds) { Count(milliseconds, -1); }

  double P99() const {
    if (total_ == 0) return 0;
    const std::int64_t rank = total_ * 99 / 100;  // Its place among them all, were they sorted.
    std::int64_t upTo = 0;
    for (std::size_t bucket = 0;; ++bucket) {
      upTo += counts_[bucket];
      if (upTo > rank) return static_cast<double>(bucket) * kStep;
    }
  }

 private:
  static constexpr double kStep = 0.01;            ///< In milliseconds.
  static constexpr std::size_t kBuckets = 20'000;  ///< Up to 200 ms, which slower ones count as.

  void Count(double milliseconds, int count) {
    const auto bucket = static_cast<std::size_t>(std::max(0L, std::lround(milliseconds / kStep)));
    counts_[std::min(bucket, kBuckets - 1)] += count;
    total_ += count;
  }

  std::vector<int> counts_ = std::vector<int>(kBuckets);
  std::int64_t total_ = 0;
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
        slowestRecentCounted_ = !startingUp;
      }
      if (!startingUp) steps_.Add(duration);
      return;
    }
    if (slowestRecentCounted_) steps_.Remove(slowestRecentStep_);
    undrawnLoad_ = slowestRecentStep_ + duration;
    slowestLoad_ = std::max(slowestLoad_, undrawnLoad_);
    slowestRecentStep_ = 0;
    slowestRecentCounted_ = false;
  }
  /// A scene's first drawn frame decodes its pictures, so it counts as loading. The frames drawn while the game starts
  /// up count as no draws.
  void AddDraw(double duration, bool startingUp = false) {
    if (undrawnLoad_ != 0) {
      slowestLoad_ = std::max(slowestLoad_, std::exchange(undrawnLoad_, 0) + duration);
    } else if (!startingUp) {
      draws_.Add(duration);
    }
  }

  double StepP99() const { return steps_.P99(); }
  double DrawP99() const { return draws_.P99(); }
  double slowestLoad() const { return slowestLoad_; }

 private:
  Durations steps_, draws_;
  bool slowestRecentCounted_ = false;  ///< Whether `steps_` holds it.
  double slowestRecentStep_ = 0, undrawnLoad_ = 0, slowestLoad_ = 0;
};

}  // namespace playtest
