/*
 * Lets a finger pick up a spoon, drag it and drop it back home. OnStart registers the gestures and
 * calls Init, so the spoon starts switched off and waits for Activate(true).
 */
#include "game/minigames/kitchen/stirring/SpoonStirring1.h"

#include "engine/tween/Motions.h"

REGISTER_COMPONENT(SpoonStirring1);

namespace {

constexpr float kTiltSeconds = 0.2F;

}  // namespace

void SpoonStirring1::Describe(Schema<SpoonStirring1>& schema) {
  schema.Field("Spoon", &SpoonStirring1::Spoon)
      .Operation("Activate", &SpoonStirring1::Activate)
      .Operation("Init", &SpoonStirring1::Init)
      .Operation("ReleaseSpoon", &SpoonStirring1::ReleaseSpoon);
}

void SpoonStirring1::OnStart() {
  Gestures::Listen(GestureKind::Start, this, &SpoonStirring1::OnTouchStart);
  Gestures::Listen(GestureKind::Hold, this, &SpoonStirring1::TouchDown);
  Gestures::Listen(GestureKind::End, this, [this](const Gesture&) { ReleaseSpoon(); });
  Init(0);
}

void SpoonStirring1::Init(float delay) {
  activated = false;
  // Called directly, because ReleaseSpoon does nothing once activated is false.
  PutBack(delay);
}

void SpoonStirring1::ReleaseSpoon() {
  if (activated) PutBack(kTiltSeconds);
}

void SpoonStirring1::PutBack(float seconds) {
  focus = inBowl = false;
  RotateLocal(Spoon, Vec3(0), seconds);
  MoveLocal(object(), {-0.374F, -2.751F, 0}, seconds);
}

void SpoonStirring1::OnTouchStart(const Gesture& touch) {
  if (!activated || !touch.IsOn(object())) return;
  focus = true;
  // Keeps the grip point: a spoon at x 1 touched at 1.2 gets -0.2, so Follow does not make it jump
  // to the finger.
  offset = Vec2(object().position()) - touch.point;
  RotateLocal(Spoon, {0, 0, 60}, kTiltSeconds);
}

void SpoonStirring1::TouchDown(const Gesture& touch) {
  if (touch.IsOn(object())) Follow(touch);
}
