/*
 * Moves the pirates and picks out those whom a boo frightens. Spawn takes an inactive pirate from
 * a fixed pool, puts him on one of two rows, turns him on and calls StartWalk; PirateWalk then
 * moves him each frame until FinishWalk turns him off, which puts him back in the pool. A boo in
 * reach or the end of the game cuts the walk short: active is cleared, and a tween to FinishPoint
 * takes over and ends in the same FinishWalk.
 */
#include "game/minigames/action/frighten_pirates/WalkPirateController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/frighten_pirates/MiniGame23.h"
#include "game/minigames/action/frighten_pirates/MoneyController.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace FrightenPirates {
namespace {

constexpr float kLeftAt = 0.2F, kFleeSeconds = 2, kShriekSeconds = 1.35F, kReachBeyond = 0.3F;
constexpr int kOrderStep = 25;

}  // namespace

void PirateWalk::Describe(Schema<PirateWalk>& schema) {
  schema.Field("FinishPoint", &PirateWalk::FinishPoint)
      .Field("speedLeft", &PirateWalk::speedLeft)
      .Field("speedRight", &PirateWalk::speedRight)
      .Field("controller", &PirateWalk::controller)
      .Operation("FinishWalk", &PirateWalk::FinishWalk);
}

void PirateWalk::OnCreate() {
  // StartWalk and FaceLeft set the scale from this stored value, not from the current one, so a
  // pirate who was mirrored on his last walk does not carry that into the next.
  startScale = object().localScale();
  animator = object().GetBeneath<Animator>(Inactive::Include);
}

void PirateWalk::StartWalk() {
  object().SetLocalScale(startScale);
  animator->SetBool("RunBool", false);
  animator->SetBool("WalkBool", true);
  active = true;
  isLeft = Random::Value() <= 0.5F;
  if (!isLeft) object().SetLocalScale(startScale * Vec3(-1, 1, 1));
}

// Facing right, he walks on slower than the ground goes by, so it carries him back to the left; while the world stands
// still he is seen to walk right. Facing left, he comes on at his own pace and the ground's.
void PirateWalk::OnUpdate() {
  if (!active) return;
  const bool stop = controller->GetStop();
  float step = isLeft ? -speedLeft : -speedRight;
  // With the default speeds of 2 and 1, he moves at -2 facing left and -1 facing right while the
  // ground goes by; during a boo these become -1 and +1.
  if (stop) step = isLeft ? -0.5F * speedLeft : speedRight;
  object().SetX(object().position().x + step * Time::Delta());
  // The distance has a sign, so he is gone within 0.2 to the right of the finish or anywhere to
  // the left of it. A long frame that carries him past the mark still ends his walk.
  if (object().position().x - FinishPoint->position().x < kLeftAt) FinishWalk();
}

void PirateWalk::FaceLeft() {
  isLeft = true;
  object().SetLocalScale(startScale);
}

void PirateWalk::Flee() {
  animator->SetBool("WalkBool", false);
  animator->SetBool("RunBool", true);
  // The time is fixed, not the speed: from 10 away he runs at 5 a second on average, from 4 away
  // at 2.
  MoveX(object(), FinishPoint->position().x, kFleeSeconds).OnComplete({this, &PirateWalk::FinishWalk});
}

Routine PirateWalk::Afraid() {
  if (!active) co_return;
  FaceLeft();
  // From here OnUpdate leaves his position alone, so he stands still through the shriek and does
  // not pull against the tween that Flee starts.
  active = false;
  animator->SetTrigger("Fright");
  co_await Seconds(kShriekSeconds);
  co_await NextFrame();
  Flee();
}

void PirateWalk::GoAway() {
  FaceLeft();
  active = false;
  Flee();
}

void WalkPirateController::Describe(Schema<WalkPirateController>& schema) {
  using Self = WalkPirateController;
  schema.Field("controller", &Self::controller)
      .Field("pirates", &Self::pirates)
      .Field("topSpawnPoint", &Self::topSpawnPoint)
      .Field("bottomSpawnPoint", &Self::bottomSpawnPoint)
      .Field("timeBetweenSpawn", &Self::timeBetweenSpawn)
      .Field("addedValueToOrder", &Self::addedValueToOrder)
      .Field("tolbo", &Self::tolbo)
      .Field("moneyController", &Self::moneyController);
}

bool WalkPirateController::GetStop() {
  isStop = controller->GetIsBoo();
  return isStop;
}

// Behind the group or in front of it; a pirate used again is drawn above the last one of his row.
Routine WalkPirateController::Spawn() {
  while (active) {
    Handle<Object> pirate = Random::Pick(pirates);
    // With the whole pool about, this tries again each frame until one has left; without the wait
    // inside, no pirate could ever get the chance to leave. The draw is random, so a free pirate
    // may take a few frames to come up.
    while (pirate->activeSelf()) {
      co_await NextFrame();
      pirate = Random::Pick(pirates);
    }
    const bool behind = Random::Value() > 0.5F;
    pirate->SetPosition((behind ? topSpawnPoint : bottomSpawnPoint)->position());
    sortingName = behind ? SortingLayer::UpRacoon : SortingLayer::DownRacoon;
    MyUtilClass::SetSortingLayerToBody(pirate, sortingName);
    MyUtilClass::ChangeSortingOrderToBody(pirate, addedValueToOrder);
    // Shared by both rows and not set back: starting from 0, the pirates are given 0, 25, 50 and
    // so on.
    addedValueToOrder += kOrderStep;
    pirate->SetActive(true);
    co_await NextFrame();
    // StartWalk uses the animator and the scale that OnCreate stores, so it has to come after the
    // pirate has been turned on.
    pirate->Get<PirateWalk>()->StartWalk();
    co_await Seconds(timeBetweenSpawn);
  }
}

bool WalkPirateController::InReach(const Handle<Object>& pirate) const {
  // Height plays no part, so both rows are equally easy to reach. With a radius of 2.76, a pirate
  // 3 away on either side is in reach and one 3.1 away is not.
  return std::abs(pirate->position().x - tolbo->object().position().x) <= tolbo->radius + kReachBeyond;
}

// One already fleeing is not frightened again, but still gives up more gold.
void WalkPirateController::Frightens() {
  for (const Handle<Object>& pirate : pirates) {
    if (!pirate->activeSelf() || !InReach(pirate)) continue;
    Run(pirate->Get<PirateWalk>()->Afraid());
    Run(moneyController->SpawnMoney(pirate->position()));
  }
}

void WalkPirateController::SetStop(bool stop) {
  // False changes nothing, because the walkers learn of a boo's start and end through GetStop.
  if (!stop) return;
  for (const Handle<Object>& pirate : pirates) {
    if (pirate->activeSelf()) pirate->Get<PirateWalk>()->GoAway();
  }
}

REGISTER_COMPONENT_AS(PirateWalk, "mini_game23.PirateWalk");
REGISTER_COMPONENT_AS(WalkPirateController, "mini_game23.WalkPirateController");

}  // namespace FrightenPirates
