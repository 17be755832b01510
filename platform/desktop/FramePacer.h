#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

/// Turns real time into fixed steps.
class FramePacer {
 public:
  /// Beyond this the game slows down rather than spend ever longer catching up.
  static constexpr int kMostStepsPerFrame = 5;

  /// How many steps are due, now that so many seconds have passed since the last call.
  int Advance(double seconds) {
    owed_ += seconds / Time::kStep;
    // Keeping this far from a rounding edge, jitter never gives a 60 Hz screen no step in one frame and two in the
    // next.
    if (owed_ < 1 - kJitter) return 0;
    const double steps = std::max(1., std::floor(owed_));
    owed_ -= steps;
    return static_cast<int>(std::min<double>(steps, kMostStepsPerFrame));
  }

  double SecondsToNextStep() const { return (1 - owed_) * Time::kStep; }

 private:
  static constexpr double kJitter = 0.25;

  double owed_ = 0;  ///< In steps.
};
