/*
 * Moves pupils and lids with two routines that `LookAtStart` sets going and `LookAtStop` ends.
 * `Follow` measures the gaze from `Reference()` to the target and passes it to `Look`; `Blink`
 * shows the lids in turn. Derived classes supply `Reference()` and the way the pupils come to
 * rest.
 */
#include "game/toolkit/scenekit/Eyes.h"

#include "engine/core/Log.h"

namespace {

constexpr float kPupilStep = 0.02F;
constexpr float kHalfBlink = 0.04F;

// The direction is cut to the radius but never stretched: with 0.08, a gaze of (3, 0) shifts the
// pupil by 0.08 and one of (0.05, 0) by 0.05.
void Shift(Handle<Object> pupil, Handle<Object> eye, Vec3 direction, float radius) {
  if (pupil) pupil->SetPosition(eye->position() + MoveTowards(Vec3(0), direction, radius));
}

void ShowLids(Handle<Object> lids, bool shown) {
  if (lids) lids->SetActive(shown);
}

}  // namespace

void Eyes::Describe(Schema<Eyes>& schema) {
  schema.Field("target", &Eyes::target)
      .Field("rightEye", &Eyes::rightEye)
      .Field("rightPupil", &Eyes::rightPupil)
      .Field("leftEye", &Eyes::leftEye)
      .Field("leftPupil", &Eyes::leftPupil)
      .Field("adjustmentPoint", &Eyes::adjustmentPoint)
      .Field("rightBorderRadius", &Eyes::rightBorderRadius)
      .Field("leftBorderRadius", &Eyes::leftBorderRadius)
      .Field("canToBlink", &Eyes::canToBlink)
      .Field("blinkingInterval", &Eyes::blinkingInterval)
      .Field("eyesHalfClosed", &Eyes::eyesHalfClosed)
      .Field("eyesClosed", &Eyes::eyesClosed)
      .Operation("LookAtStart", &Eyes::LookAtStart)
      .Operation("LookAtStop", &Eyes::LookAtStop);
}

void Eyes::LookAtStart() {
  Run(Follow());
  if (canToBlink) Run(Blink());
}

void Eyes::LookAtStop() {
  // The routines end before the pupils rest, or the next step of `Follow` would shift them again.
  StopRoutines();
  RestPupils();
  if (!canToBlink) return;
  // `Blink` may have been stopped while either pair of lids was showing.
  ShowLids(eyesHalfClosed, false);
  ShowLids(eyesClosed, false);
}

void Eyes::Look(Vec3 direction) {
  Shift(rightPupil, rightEye, direction, rightBorderRadius);
  Shift(leftPupil, leftEye, direction, leftBorderRadius);
}

Routine Eyes::Follow() {
  // Both are tested at each step, so a target that is replaced is followed at once, and one that
  // is lost ends the routine with the error below.
  while (target && Reference()) {
    Look(target->position() - Reference()->position());
    co_await Seconds(kPupilStep);
  }
  Log::Error("The eyes of {} have no {}", object().Path(), target ? "adjustment point" : "target");
}

Routine Eyes::Blink() {
  while (true) {
    co_await Seconds(blinkingInterval);
    // Half closed for 0.04 seconds, then closed for 0.04, then open: with an interval of 5, a
    // blink comes about every 5.08 seconds.
    for (const Handle<Object>& lids : {eyesHalfClosed, eyesClosed}) {
      ShowLids(lids, true);
      co_await Seconds(kHalfBlink);
      ShowLids(lids, false);
    }
  }
}
