/*
 * Turns taps and swipes into jumps and stoops, and obstacle contacts into a fall followed by the
 * hold-on bar. Collider tags pick the move that an easy-mode tap will do and tell when she is back
 * on the floor. Both kinds of fall go through Stumble, which sets isFail and schedules the catch
 * and then the bar.
 */
#include "game/minigames/action/chase/TumkaControlMiniGame5.h"

#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"

namespace ChaseRunner {

void TumkaControlMiniGame5::Describe(Schema<TumkaControlMiniGame5>& schema) {
  schema.Extends<Sprinter>().Field("timer", &TumkaControlMiniGame5::timer);
}

void TumkaControlMiniGame5::OnStart() {
  Sprinter::OnStart();
  isEasy = EasyMode();
  Gestures::Listen(GestureKind::Start, this, &TumkaControlMiniGame5::Tap);
  Gestures::Listen(GestureKind::SwipeEnd, this, &TumkaControlMiniGame5::Swipe);
}

void TumkaControlMiniGame5::OnOverlap(Collider& other) {
  const std::string& tag = other.tag();
  if (tag == "target_down_player") moveType = MoveType::jump;
  if (tag == "target_up_player") moveType = MoveType::down;
  if (tag == "luck") mainScript->MoveToDownLevel();
  if (tag == "target") Fail();
  if (tag == "floor") {
    isFloor = true;
    animator()->speed = 1;
  }
}

void TumkaControlMiniGame5::SetCollidersEnabled(bool enabled) {
  for (const Handle<Collider>& part : object().AllBeneath<Collider>()) part->SetEnabled(enabled);
}

void TumkaControlMiniGame5::Tap(const Gesture& /*gesture*/) {
  // Jump and Down refuse while isFail is set, so during a scuffle a tap only feeds the bar.
  if (isEasy) moveType == MoveType::jump ? Jump() : Down();
  if (isFail) timer->TouchMoveScale();
}

void TumkaControlMiniGame5::Swipe(const Gesture& gesture) {
  if (isEasy) return;
  if (gesture.direction == SwipeDirection::Up) Jump();
  if (gesture.direction == SwipeDirection::Down) Down();
}

void TumkaControlMiniGame5::Jump() {
  if (!isFloor || isEvadeStoop || isFail) return;
  isFloor = false;
  Leap();
  Sound("hop").Play();
}

void TumkaControlMiniGame5::Down() {
  if (!isFloor || isFail) return;
  isEvadeStoop = true;
  animator()->Play("stoop", {.at = 0});
  Sound("whoosh").Play();
  CallAfter(1.3F, [this] { isEvadeStoop = false; });
}

void TumkaControlMiniGame5::Fail() {
  if (isFail) return;
  Stumble("fall_2", 2.6F, 4);
  collider()->SetEnabled(false);
  const Vec3 start = object().position();
  const int level = mainScript->GetLevel();
  // Insert times count from the start: up 2 units by 1 s, sideways from 0.75 s to 1.5 s, back by
  // 2.5 s, just before TumkaFail at 2.6 s. The body turns static at 1 s so that physics does not
  // fight the last of the drop.
  Sequence()
      .Insert(0, MoveY(object(), start.y + 2, 1).Eased(Ease::OutQuint))
      .InsertCall(1, {this, [this] { body()->SetKind(BodyKind::Static); }})
      .Insert(0.75F, MoveX(object(), start.x + 3 * Heading(level), 0.75F).Eased(Ease::Linear))
      .Insert(1, MoveLocalY(object(), kFloorHeights.at(level) - 0.25F, 0.25F))
      .Insert(1.5F, MoveX(object(), start.x, 1).Eased(Ease::Linear));
}

void TumkaControlMiniGame5::FallDown() {
  if (isFail) return;
  Stumble("fall_4", 1.75F, 3);
  // Must follow Stumble, which sets the speed to 1.
  animator()->speed = 0.8F;
  const float start = object().position().x;
  // The slide out ends at 1.75 s, when TumkaFail is called, and the slide back at 2.5 s, before
  // the bar starts at 3 s.
  Sequence()
      .Append(MoveX(object(), start + Heading(mainScript->GetLevel()), 1.75F).Eased(Ease::OutCirc))
      .Append(MoveX(object(), start, 0.75F).Eased(Ease::Linear));
}

void TumkaControlMiniGame5::Stumble(const char* state, float caughtAfter, float holdOnAfter) {
  isFail = true;
  mainScript->SetActiveTouch(false);
  mainScript->Pause(true);
  animator()->speed = 1;
  animator()->Play(state);
  CallAfter(caughtAfter, [this] { mainScript->TumkaFail(object()); });
  CallAfter(holdOnAfter, {this, &TumkaControlMiniGame5::StartTimer});
}

// Gives back the touch, collider and moving body that a fall took away, but leaves isFail set so
// that taps reach the bar.
void TumkaControlMiniGame5::StartTimer() {
  mainScript->SetActiveTouch(true);
  timer->StartTimer();
  collider()->SetEnabled(true);
  body()->SetKind(BodyKind::Dynamic);
  animator()->speed = 1;
}

REGISTER_COMPONENT(TumkaControlMiniGame5);

}  // namespace ChaseRunner
