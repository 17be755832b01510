#pragma once

#include "engine/scene/Object.h"

/// Pulses about the scale that an object has when the routine starts. One that is stopped leaves the scale as it is.
class TransformInstruments {
 public:
  static Routine PulseEternally(Handle<Object> obj);
  static Routine PulseForTime(Handle<Object> obj, float seconds);
  static Routine PulseOnce(Handle<Object> obj);
};
