/*
 * Gives the system's wall time in milliseconds since the Unix epoch.
 */
#pragma once

#include <chrono>
#include <ctime>

#include "engine/device/Clock.h"

class SystemClock final : public Clock {
 public:
  std::int64_t Milliseconds() override {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  }

  /* The offset holds for that moment, summer time included: two hours east gives 7200000. */
  std::int64_t ZoneOffset(std::int64_t moment) override {
    const std::time_t seconds = moment / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff * 1000;
  }
};
