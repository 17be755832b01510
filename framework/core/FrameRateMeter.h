#pragma once

#include "engine/Engine.h"
#include "engine/core/Time.h"

/// Logic always takes sixty steps a second, so the frame rate is told from the frames that were drawn.
class FrameRateMeter {
 public:
  /// Frames a second since the last reading.
  int Read() {
    const std::int64_t frames = Engine::Current().framesDrawn() - frames_;
    const std::int64_t steps = Time::Frame() - steps_;
    *this = {};
    return steps > 0 ? static_cast<int>(frames * Time::kStepsPerSecond / steps) : 0;
  }

 private:
  std::int64_t frames_ = Engine::Current().framesDrawn();
  std::int64_t steps_ = Time::Frame();
};
