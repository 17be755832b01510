#include "game/minigames/painting/sails/BrushDrawing.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Motions.h"
#include "game/story/steps/Line.h"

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
  SwishAt(gesture.point);
}

void BrushDrawing::SwishAt(Vec2 point) {
  const Handle<Collider> beneath = Physics::At(point, LayerMask::Only(0));
  if (!beneath) {
    clip.Stop();
  } else if (beneath->tag() != "flag") {
    Log::Info("NOT flag | {}", beneath->tag());
  } else if (!clip.IsPlaying()) {
    clip = Sound("Gybka").Loop();
  }
}

void BrushDrawing::OnTouchUp(const Gesture& /*gesture*/) {
  drops->Stop();
  painting = false;
  clip.Stop();
}

REGISTER_COMPONENT(BrushDrawing);
