/*
 * Builds pulses as lists of scale steps that TransformExtender plays.
 */
#include "game/toolkit/Scripts_Veldrin/TransformInstruments.h"

#include "engine/core/Time.h"
#include "game/toolkit/Scripts_Veldrin/TransformExtender.h"

namespace {

// Base 1 with a swell of 0.1 gives 1.1, 1, 0.9 and 1.
TransformExtender::Steps Pulse(Vec3 base, float swell, float stepSeconds) {
  return {
      {base * (1 + swell), stepSeconds}, {base, stepSeconds}, {base * (1 - swell), stepSeconds}, {base, stepSeconds}};
}

}  // namespace

Routine TransformInstruments::PulseEternally(Handle<Object> obj) {
  co_await TransformExtender::PulseSizeCycle(obj, Pulse(obj->localScale(), 0.1F, 0.5F));
}

Routine TransformInstruments::PulseForTime(Handle<Object> obj, float seconds) {
  const Vec3 base = obj->localScale();
  // Stepped by hand, so that the endless pulse ends with this loop.
  Routine pulse = PulseEternally(obj);
  for (float pulsed = 0; pulsed < seconds;) {
    pulse.Step();
    pulsed += Time::Delta();
    co_await NextFrame();
  }
  // Time may run out in mid-swell, so the first scale is restored.
  obj->SetLocalScale(base);
}

Routine TransformInstruments::PulseOnce(Handle<Object> obj) {
  co_await TransformExtender::PulseSize(obj, Pulse(obj->localScale(), 0.2F, 0.2F));
}
