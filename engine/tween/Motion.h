#pragma once

#include "engine/core/Event.h"

/// What a tween does with its progress. Timing, loops and callbacks are the tween's business.
class Motion {
 public:
  virtual ~Motion() = default;

  /// Notes where it starts from, once the delay is over.
  virtual void Begin() {}
  /// `share` is eased, so it may overshoot; at exactly 1 the motion must land on its end. `laps` counts the finished
  /// passes of an incremental loop.
  virtual void Apply(float share, int laps) = 0;
  /// Called before it runs forwards from its start again.
  virtual void Rewind() {}
  /// For tweens that go by speed.
  virtual float Distance() const { return 0; }

  Event<int> reachedWaypoint;
};
