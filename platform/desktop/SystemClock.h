#pragma once

#include <chrono>

#include "engine/device/Clock.h"

class SystemClock final : public Clock {
 public:
  std::int64_t Milliseconds() override {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  }
};
