/*
 * Lets a gesture take hold of the brush and drag it until the finger lifts. A start gesture sets
 * `painting`, hold gestures act only while it is set, and the end gesture clears it.
 */
#include "game/minigames/painting/sails/BrushDrawing.h"

#include "engine/tween/Motions.h"

void BrushDrawing::Describe(Schema<BrushDrawing>& schema) {
  schema.Field("drops", &BrushDrawing::drops).Field("rotation", &BrushDrawing::rotation);
}

void BrushDrawing::OnStart() {
  glowAnimation = object().GetBeneath<Animator>();
  Gestures::Listen(GestureKind::Start, this, &BrushDrawing::OnTouchStart);
  Gestures::Listen(GestureKind::Hold, this, &BrushDrawing::OnTouchDown);
  Gestures::Listen(GestureKind::End, this, &BrushDrawing::OnTouchUp);
}

void BrushDrawing::SetActive(bool on) {
  active = on;
  painting = false;
}

void BrushDrawing::TurnTo(Vec3 angles) { Rotate(object(), angles, 1); }

void BrushDrawing::OnTouchStart(Gesture& gesture) {
  if (!active) return;
  if (gesture.IsOn(object())) {
    drops->Play();
  } else if (!gesture.picked && !painting) {
    // A touch that has picked nothing calls the brush to the finger and claims the gesture for it.
    object().SetPosition(gesture.point);
    gesture.picked = object();
  } else {
    return;
  }
  StartPaint();
  painting = true;
}

void BrushDrawing::OnTouchDown(const Gesture& gesture) {
  if (!active || !painting) return;
  object().SetPosition(gesture.point);
  glowAnimation->SetTrigger("exit");
  swish.RubAt(gesture.point);
}

void BrushDrawing::OnTouchUp(const Gesture& /*gesture*/) {
  // Not held back by `active`, so drops and sound end even when the brush was switched off in
  // mid-stroke.
  drops->Stop();
  painting = false;
  swish.Stop();
}

REGISTER_COMPONENT(BrushDrawing);
