/*
 * Builds endless four-legged swings for rotation and for height. `Swing` owns the order of the
 * legs, and its callers turn a side of 1, 0 or -1 into a tween.
 */
#include "game/toolkit/scenekit/ObjectShake.h"

#include "engine/tween/Motions.h"

REGISTER_COMPONENT(ObjectShake);

namespace {

constexpr float kBob = 0.25F;

/// To one side, back, to the other and back again.
template <class Leg>
void Swing(Handle<Object> target, Leg leg) {
  if (!target) return;
  const Sequence swing;
  // With `degree` and `delay` both 2, the legs aim at 2, 0, -2 and 0 degrees, and a round takes 8
  // seconds.
  for (const float side : {1.F, 0.F, -1.F, 0.F}) swing.Append(leg(side).Eased(Ease::Linear));
  swing.Looped().For(target);
}

}  // namespace

void ObjectShake::Describe(Schema<ObjectShake>& schema) {
  schema.Field("shakeObject", &ObjectShake::shakeObject)
      .Field("moveVerticalObject", &ObjectShake::moveVerticalObject)
      .Field("delay", &ObjectShake::delay)
      .Field("degree", &ObjectShake::degree);
}

void ObjectShake::Shake(Handle<Object> target) const {
  Swing(target, [&](float side) { return Rotate(target, {0, 0, side * degree}, delay); });
}

void ObjectShake::MoveVectrical(Handle<Object> target) const {
  // The height is read while the legs are being built, before they move anything, so all share one
  // centre: from y 1 they go to 1.25, 1, 0.75 and 1.
  Swing(target, [&](float side) { return MoveY(target, target->position().y + side * kBob, delay); });
}
