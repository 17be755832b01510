/*
 * Lists winds as they are created and, on request, sums the live ones into one vector.
 */
#include "engine/effects/Wind.h"

#include "engine/core/Roster.h"
#include "engine/core/Service.h"

REGISTER_COMPONENT(Wind);

void Wind::Describe(Schema<Wind>& schema) {
  schema.Field("strength", &Wind::strength).Field("direction", &Wind::direction);
}

void Wind::OnCreate() { Service<Roster<Wind>>().Add(this); }

Vec2 Wind::Total() {
  Vec2 total;
  Service<Roster<Wind>>().ForEach([&](const Wind& wind) {
    // The turned x axis: strength 2 at 90 degrees adds (0, 2).
    if (wind.live()) total += Vec2(Affine::Rotation({0, 0, wind.direction}).x) * wind.strength;
  });
  return total;
}
