/*
 * Drives a chaser by the tags he runs into and by calls from the controller. Obstacle tags make
 * him jump or stoop and the floor tag puts him back on his feet, which CatchTumkaWait needs before
 * it pounces. LetGo and CatchUp return him to his place by tween.
 */
#include "game/minigames/action/chase/EnemyControlMiniGame5.h"

#include "engine/tween/Motions.h"

namespace ChaseRunner {

void EnemyControlMiniGame5::OnOverlap(Collider& other) {
  const std::string& tag = other.tag();
  if (tag == "target_down") Jump();
  if (tag == "target_up") Down();
  if (tag == "luck_jump") JumpHole();
  if (tag == "floor") {
    animator()->speed = 1;
    isIdle = true;
    isJump = false;
  }
}

void EnemyControlMiniGame5::Jump() {
  if (std::exchange(isJump, true)) return;
  isIdle = false;
  // With the collider off, the floor he is leaving cannot end the jump at once.
  collider()->SetEnabled(false);
  Leap();
  CallAfter(0.75F, [this] { collider()->SetEnabled(true); });
}

void EnemyControlMiniGame5::JumpHole() {
  if (std::exchange(isLuckJump, true)) return;
  Jump();
  CallAfter(2.65F, [this] { mainScript->HideLuck(); });
  CallAfter(3, [this] { isLuckJump = false; });
}

void EnemyControlMiniGame5::Down() {
  isIdle = false;
  animator()->Play("stoop");
  CallAfter(1.2F, [this] { isIdle = true; });
}

Routine EnemyControlMiniGame5::CatchTumkaWait(Handle<Object> tumkaPos) {
  while (!isIdle) co_await Seconds(0.15F);
  collider()->SetEnabled(false);
  animator()->Play("fall_1");
  // His collider is off, so a dynamic body would sink through the deck while the tween moves only
  // x.
  body()->SetKind(BodyKind::Kinematic);
  const Tween pounce = MoveX(object(), tumkaPos->position().x - 1.5F, 1).Eased(Ease::Linear);
  co_await Seconds(0.35F);
  mainScript->StartDust();
  co_await pounce;
  object().SetActive(false);
}

void EnemyControlMiniGame5::LetGo(Vec2 place) {
  // A quick player is free before the pounce is over.
  StopRoutines();
  // A pounce still running would pull x against the move below.
  Tweens::Of(object()).Kill();
  object().SetActive(true);
  animator()->Play("run");
  const auto arrive = [this] {
    collider()->SetEnabled(true);
    body()->SetKind(BodyKind::Dynamic);
  };
  Move(object(), place, 2).OnComplete({this, arrive});
}

void EnemyControlMiniGame5::CatchUp(Vec2 from, float toX) {
  Tweens::Of(object()).Kill();
  object().TurnBy({0, 180, 0});
  object().SetPosition(from);
  MoveX(object(), toX, 3).Eased(Ease::Linear);
  animator()->Play("run");
}

void EnemyControlMiniGame5::SetBackGroundStop() {
  isBackGroundStop = true;
  CallAfter(0.25F, [this] { isBackGroundStop = false; });
}

REGISTER_COMPONENT(EnemyControlMiniGame5);

}  // namespace ChaseRunner
