/*
 * Moves the bucket to the pot, pours, and brings it back before ending the stage, in one of two
 * ways. A tap runs `Pour`, whose animation calls `ActivateDoughInForm2` to start `Finish`. With
 * the pointer operations, `TouchDown` drags the bucket or, when `about_bowler` is set, fills the
 * bar, and a full bar starts `Finish` itself. Both ways rely on the `startPosition` taken at
 * creation.
 */
#include "game/minigames/kitchen/water/water_Cotel.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/kitchen/soup/MiniGame2Controller.h"

REGISTER_COMPONENT(water_Cotel);

void water_Cotel::Describe(Schema<water_Cotel>& schema) {
  schema.Field("bucketToBowler", &water_Cotel::bucketToBowler)
      .Field("rotateBucket", &water_Cotel::rotateBucket)
      .Field("timeMove", &water_Cotel::timeMove)
      .Field("waterInBowlerAnimator", &water_Cotel::waterInBowlerAnimator)
      .Field("bowler", &water_Cotel::bowler)
      .Field("glow", &water_Cotel::glows)
      .Field("dough", &water_Cotel::dough)
      .Field("dough2", &water_Cotel::dough2)
      .Field("soundFX", &water_Cotel::soundFX)
      .Field("sliderWater", &water_Cotel::sliderWater)
      .Field("about_bowler", &water_Cotel::about_bowler)
      .Operation("ActivateDoughInForm2", &water_Cotel::ActivateDoughInForm2)
      .Operation("ActivateDoughInForm", &water_Cotel::ActivateDoughInForm)
      .Operation("StartEnd", &water_Cotel::StartEnd)
      .Operation("setTriger", &water_Cotel::StartEnd)
      .Operation("nextLvl", &water_Cotel::nextLvl)
      .Operation("OnTouchStartSimple", &water_Cotel::OnTouchStartSimple)
      .Operation("OnTouchStart", &water_Cotel::OnTouchStart)
      .Operation("TouchDown", &water_Cotel::TouchDown)
      .Operation("OnTouchUp", &water_Cotel::OnTouchUp);
}

void water_Cotel::Activated(bool complexityGame) {
  easyLvl = complexityGame;
  Gestures::Listen(GestureKind::Tap, this, &water_Cotel::OnTabVersion2);
  StartAsking(MarySays(34));
}

void water_Cotel::Glow(bool on) {
  for (const Handle<Graphic>& each : glows) BlinkGlow(each, on);
}

void water_Cotel::OnTabVersion2(const Gesture& tap) {
  if (!active || !tap.IsOn(object())) return;
  Retire();
  Glow(false);
  Run(Pour());
}

Tween water_Cotel::CarryToPot() {
  // `StartEnd` sets "first"; until then, a "stop" left by an earlier release is cleared before the
  // bucket sets off again.
  if (!waterInBowlerAnimator->GetBool("first")) waterInBowlerAnimator->SetBool("stop", false);
  return Move(object(), bucketToBowler, 1);
}

Routine water_Cotel::Pour() {
  co_await CarryToPot();
  bowler->order = 0;
  waterInBowlerAnimator->SetBool("start", true);
  co_await Seconds(0.5F);
  Sound(soundFX).Loop();
  co_await Seconds(1.5F);
  AudioController::Release(true);
  waterInBowlerAnimator->SetBool("finish", true);
}

void water_Cotel::ActivateDoughInForm2() {
  object().SetAngles(rotateBucket);
  dough2->SetActive(true);
  Run(Finish());
}

Routine water_Cotel::Finish() {
  // The animation's own callback may have started this, so a frame passes before its animator is
  // switched off.
  co_await NextFrame();
  waterInBowlerAnimator->SetEnabled(false);
  // Upright first, then home: with `timeMove` at 1 that is half a second and then a whole one, 1.5
  // seconds in all.
  co_await Rotate(object(), Vec3(0), timeMove / 2);
  co_await Move(object(), startPosition, timeMove).Eased(Ease::InOutSine);
  Retire();
  object().Get<Collider>()->SetEnabled(false);
  if (const auto body = object().Get<PhysicsBody>()) body->SetKind(BodyKind::Kinematic);
  controller()->RandFinishSoundAndNextStage();
}

void water_Cotel::nextLvl() { MiniGame2Controller::instance()->Stage_3_0(); }

void water_Cotel::OnTouchStartSimple() {
  if (!Touched()) return;
  Tweens::Of(object()).Kill();
  if (!about_bowler) CarryToPot();
}

void water_Cotel::OnTouchStart() {
  if (!Touched()) return;
  // Ends the trip home that `OnTouchUp` may have begun, which would otherwise pull against the
  // finger.
  Tweens::Of(object()).Kill();
  // Keeps the grip where the finger took hold: a bucket at x 3 touched at x 2.5 gives 0.5, so a
  // pointer at x 4 puts it at 4.5.
  offset = Vec2(object().position()) - Input::PointerInWorld();
}

void water_Cotel::TouchDown() {
  // A share for each call, whatever the frame time: an empty bar needs about 334 calls.
  constexpr float kPouredPerFrame = 0.003F;
  if (!active || !Touched()) return;
  NoteActivity();
  if (!about_bowler) {
    if (!easyLvl) object().SetPosition(Input::PointerInWorld() + offset);
    return;
  }
  sliderWater->SetFill(sliderWater->fill() + kPouredPerFrame);
  if (sliderWater->fill() < 1) return;
  waterInBowlerAnimator->SetBool("finish", true);
  // Cleared before the two-second wait, so that no further pouring starts a second `Finish` and
  // letting go does not send the bucket home early.
  active = false;
  CallAfter(2, {this, [this] { Run(Finish()); }});
}

void water_Cotel::OnTouchUp() {
  if (!active) return;
  Tweens::Of(object()).Kill();
  if (about_bowler) bowler->order = -3;
  waterInBowlerAnimator->SetBool("stop", true);
  Rotate(object(), Vec3(0), about_bowler ? 0.5F : 1);
  Move(object(), startPosition, 1);
}
