#pragma once

#include <cstdint>

/// The machine's calendar. Frames are counted by the engine, not timed by this.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Since 1970, universal time.
  virtual std::int64_t Milliseconds() = 0;
  /// The milliseconds that local time is ahead of universal time at that moment.
  virtual std::int64_t ZoneOffset(std::int64_t moment) = 0;
};
