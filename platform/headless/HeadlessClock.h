#pragma once

#include "engine/core/Time.h"
#include "engine/device/Clock.h"

/// Every run begins at the same moment, and time passes only as the engine steps.
class HeadlessClock final : public Clock {
 public:
  /// Noon on the first of June 2026.
  static constexpr std::int64_t kStart = 1'780'315'200'000;

  std::int64_t Milliseconds() override { return kStart + Time::Frame() * 1000 / Time::kStepsPerSecond; }
  std::int64_t ZoneOffset(std::int64_t) override { return 0; }
};
