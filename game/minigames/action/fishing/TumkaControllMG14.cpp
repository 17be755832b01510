/*
 * Runs a round of fishing from a moving ship, on top of what Angler does for the cast and the
 * catch. A cast pauses the tween that sails the whale object, and GoOn resumes it once the hook is
 * back empty or the catch is in the bucket. In between, isFinishHook is false, which holds off
 * both steering by hand and the turn at an end of the route. The course is kept in isRotate, true
 * for right, and isMove marks steering by hand. The clock and the count both end the round through
 * StartFinish.
 */
#include "game/minigames/action/fishing/TumkaControllMG14.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/minigames/action/fishing/BorderDetector.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace {

constexpr float kFacingAway = 180;
constexpr int kInTheShip = 30;  // Behind the hull, in front of the deck and Tumka.
constexpr float kHandStep =
    0.05F;  // How far a held button sails the ship in a physics step, for each unit of direction.

}  // namespace

void TumkaControllMG14::Describe(Schema<TumkaControllMG14>& schema) {
  schema.Extends<Angler>()
      .Field("fxPlayer", &TumkaControllMG14::fxPlayer)
      .Field("whale", &TumkaControllMG14::whale)
      .Field("ship", &TumkaControllMG14::ship)
      .Field("leftPosition", &TumkaControllMG14::leftPosition)
      .Field("rightPosition", &TumkaControllMG14::rightPosition)
      .Field("whaleEatPosition", &TumkaControllMG14::whaleEatPosition)
      .Field("fishUpPosition", &TumkaControllMG14::fishUpPosition)
      .Field("text", &TumkaControllMG14::text)
      .Field("flag", &TumkaControllMG14::flag)
      .Field("speed", &TumkaControllMG14::speed)
      .Field("minCamera", &TumkaControllMG14::minCamera)
      .Field("maxCamera", &TumkaControllMG14::maxCamera)
      .Field("countMaxGold", &TumkaControllMG14::countMaxGold)
      .Field("timeBeforeFinish", &TumkaControllMG14::timeBeforeFinish)
      .Operation("Touch", &TumkaControllMG14::Touch)
      .Operation("UnTouch", &TumkaControllMG14::UnTouch)
      .Operation("StartMoveShipe", &TumkaControllMG14::StartMoveShipe)
      .Operation("StartFinish", &TumkaControllMG14::StartFinish);
}

void TumkaControllMG14::OnStart() {
  CheckData();
  ShowCount();
  flag->Play("flag2");
  CallAfter(timeBeforeFinish, {this, &TumkaControllMG14::StartFinish});
  // The language is read once, here, so a later change does not reach these lists.
  soundTrue = InPolish() ? std::vector<std::string>{"tb-147", "tb-148", "tb-149"}
                         : std::vector<std::string>{"tb-79", "tb-80", "tb-81"};
  soundFalse = InPolish() ? std::vector<std::string>{"tb-153", "tb-154", "tb-155"}
                          : std::vector<std::string>{"tb-85", "tb-86", "tb-87"};
  Angler::OnStart();
  // The first leg goes left, which matches isRotate starting as false.
  MoveX(whale, leftPosition->position().x, MyUtilClass::GetTimeMoveBetweenPoints(ship, leftPosition, speed));
}

// Without these the game could not be won, or would end at once.
void TumkaControllMG14::CheckData() const {
  if (World::FindAll<BorderDetector>().size() != 1) {
    throw DataError(object().Path() + ": the ship needs exactly one BorderDetector, or it turns twice at an end");
  }
  if (timeBeforeFinish <= 0 || countMaxGold <= 0) {
    throw DataError(object().Path() + ": timeBeforeFinish and countMaxGold must be above 0");
  }
}

// The ship's course decides what her angle means. With isRotate false, 0 faces left and 180 faces
// right; with it true, the other way round. If she stands at x 1 with angle 0 on a ship bound for
// the left, a touch at 3 turns her to 180. A touch at exactly her x leaves her as she is.
void TumkaControllMG14::ChangeRotationTumka(Vec2 touchPos) {
  const float x = tumka->position().x;
  const bool facingAway = tumka->localAngles().y == kFacingAway;
  // Her rest pose faces the way that the ship does.
  const bool facesRight = isRotate != facingAway;
  if ((touchPos.x > x && !facesRight) || (touchPos.x < x && facesRight)) {
    tumka->SetLocalAngles({0, facingAway ? 0 : kFacingAway, 0});
  }
}

void TumkaControllMG14::OnCast() {
  // Kept so that GoOn can resume this same leg when the cast is over.
  pausedForCast = Tweens::Of(whale).Pause();
  isFinishHook = false;
}

Routine TumkaControllMG14::CatchFish(Handle<Object> bitten, bool isRight) {
  // Stored before the base routine starts, since WhaleEatFish and PutInBucket read it later.
  isRightFish = isRight;
  return Angler::CatchFish(bitten);
}

void TumkaControllMG14::WhaleEatFish() {
  // Reading isFish also clears it, so one catch is not handled twice. With no fish on the hook the
  // ship just sails on.
  if (!std::exchange(isFish, false)) return GoOn();
  if (isRightFish) {
    ++currentGold;
    ShowCount();
  }
  Run(PutInBucket());
}

Routine TumkaControllMG14::PutInBucket() {
  const Vec3 top((fish->position().x + whaleEatPosition->position().x) / 2, fishUpPosition->position().y, 0);
  // Half a second of delay and half a second of turning end together with the one-second flight.
  Rotate(fish, {0, 0, -90}, 0.5F).Delayed(0.5F);
  co_await FollowPath(fish, {top, whaleEatPosition}, 1)
      .Eased(Ease::Linear)
      .OnWaypoint({this, &TumkaControllMG14::DropBehindTheRail});
  fxPlayer->PlaySound(0, false);
  fish->SetActive(false);
  // Reset for the next catch, while the copy still decides the voice line and the ending.
  const bool right = std::exchange(isRightFish, false);
  RandomSoundPlay(right);
  if (right) Sound("gold").Play();
  GoOn();
  // Tests the catch as well as the count, so that another kind of fish does not start the ending
  // again once the count is full.
  if (right && currentGold == countMaxGold) StartFinish();
}

// At the top of its arc, so that it falls into the ship.
void TumkaControllMG14::DropBehindTheRail(int waypoint) {
  if (waypoint != 1) return;
  for (const Handle<SpriteRenderer>& sprite : fish->AllBeneath<SpriteRenderer>()) sprite->order = kInTheShip;
}

void TumkaControllMG14::RandomSoundPlay(bool right) const {
  Sound(Random::Pick(right ? soundTrue : soundFalse)).Play();
}

void TumkaControllMG14::GoOn() {
  isFishing = true;
  isFinishHook = true;
  pausedForCast.Play();
}

void TumkaControllMG14::ShowCount() { text->text = fmt::format("{}/{}", currentGold, countMaxGold); }

// Each call reverses the course, so an end of the route must call it once: a second call would
// send the ship back. After four seconds it waits until no cast is out and nobody steers, and only
// then drops the old leg for the new one.
Routine TumkaControllMG14::MoveShipe() {
  co_await Seconds(4);
  co_await Until([this] { return isFinishHook && !isMove; });
  Log::Info("startMove");
  Tweens::Of(whale).Kill();
  SailTo(!isRotate);
}

void TumkaControllMG14::SailTo(bool right) {
  // The ship faces left at angle 0. Only the ship is turned, while the whale object carries the
  // motion.
  ship->SetLocalAngles({0, right ? -kFacingAway : 0, 0});
  const Handle<Object> end = right ? rightPosition : leftPosition;
  MoveX(whale, end->position().x, MyUtilClass::GetTimeMoveBetweenPoints(whale, end, speed));
  isRotate = right;
}

void TumkaControllMG14::Touch(int direction) {
  if (!isFinishHook) return;
  isFishing = false;
  Tweens::Of(whale).Kill();  // It would pull the ship back to its own course.
  ship->SetLocalAngles({0, direction > 0 ? -kFacingAway : 0, 0});
  // Remembered so that UnTouch sails on in the direction that was steered.
  isRotate = direction > 0;
  // Started under a name, by which UnTouch stops it.
  Run(Move(direction), "Move");
}

void TumkaControllMG14::UnTouch(int /*direction*/) {
  // A press that Touch refused has not set isMove, so its release must not disturb the course.
  if (!isMove) return;
  StopRoutine("Move");
  isMove = false;
  isFishing = true;
  SailTo(isRotate);
}

Routine TumkaControllMG14::Move(int direction) {
  isMove = true;
  while (isMove) {
    const float x = whale->position().x;
    if (x >= maxCamera || x <= minCamera) {
      // Puts the ship back inside the limit, or the next press would end here too, whichever way
      // it went. With maxCamera at 10, a ship at 10.02 goes to 9.92. isMove stays true, so that
      // letting go still reaches SailTo.
      whale->MoveBy({x >= maxCamera ? -0.1F : 0.1F, 0});
      co_return;
    }
    co_await NextPhysicsStep();
    whale->MoveBy({kHandStep * static_cast<float>(direction), 0});
  }
}

Routine TumkaControllMG14::Finish() {
  co_await Seconds(1);
  SwitchTo(Scenes::Scene56);
}

REGISTER_COMPONENT(TumkaControllMG14);
