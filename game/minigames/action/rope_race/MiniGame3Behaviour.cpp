/*
 * Turns taps and drags into ropes, and keeps Tumka's climb behind them. `ropeIndex` is the shared
 * state: `CheckPoint` and `DragPoint` raise it as rings are reached, and the clip on
 * `animatorPlayerMove` reports back through `CheckAnimate`, which stops it when she has used up
 * the rope. `Reached` starts the scripted events of certain rings, and the end of her path leads
 * to `Celebrate`.
 */
#include "game/minigames/action/rope_race/MiniGame3Behaviour.h"

#include "engine/device/Store.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/minigames/action/rope_race/EnemyController.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"

namespace RopeRace {
namespace {

// The rings after which the course goes on up a rope that hangs there already, and a new group begins.
constexpr int kBackOnDeck = 6, kLowerSailLaced = 13;

}  // namespace

void MiniGame3Behaviour::Describe(Schema<MiniGame3Behaviour>& schema) {
  using Self = MiniGame3Behaviour;
  schema.Field("animatorCamera", &Self::animatorCamera)
      .Field("animatorPlayer", &Self::animatorPlayer)
      .Field("animatorPlayerMove", &Self::animatorPlayerMove)
      .Field("enemyController", &Self::enemyController)
      .Field("points", &Self::points)
      .Field("points1", &Self::points1)
      .Field("points2", &Self::points2)
      .Field("points3", &Self::points3)
      .Field("ropes", &Self::ropes)
      .Operation("CheckAnimate", &Self::CheckAnimate)
      .Operation("AnimationTumkaFinish", &Self::AnimationTumkaFinish);
}

void MiniGame3Behaviour::OnStart() {
  for (const Handle<Polyline>& rope : ropes) rope->order = 1;
  isEasy = EasyMode();
  Run(StartGame());
}

Routine MiniGame3Behaviour::StartGame() {
  co_await Say(Sound("dt-14"));
  animatorCamera->Play("to_tumka_mini_game_3");
  animatorPlayer->Play("idle_talk");
  co_await Say(Sound("tb-112"));
  animatorPlayer->Play("idle");
  SetGroupActive(points1, true);
}

void MiniGame3Behaviour::CheckPoint(Handle<Object> touchObject) {
  if (ropeIndex >= kLastPoint) return;
  if (IsStartPoint(touchObject)) {
    HideSprite(ropeIndex);
    PlayPointAnimation(ropeIndex + 1);
    EnableCollider(ropeIndex + 1);
    return;
  }
  // `HideSprite` leaves colliders on, so taps on rings already passed can still arrive and are
  // dropped here.
  if (touchObject != points.at(ropeIndex + 1)) return;
  ++ropeIndex;
  if (ropeIndex < kLastPoint) {
    HideSprite(ropeIndex);
    PlayPointAnimation(ropeIndex + 1);
    EnableCollider(ropeIndex + 1);
  }
  Reached(ropeIndex);
  DrawRope(ropeIndex - 1, Vec2(points.at(ropeIndex)->position()));
  Climb();
}

void MiniGame3Behaviour::DragPoint(Vec2 pos) {
  if (ropeIndex >= kLastPoint) return;
  StopPointAnimation(ropeIndex);
  if (!isDoteTouch) return;
  DrawRope(ropeIndex, pos);
  HideSprite(ropeIndex);
  PlayPointAnimation(ropeIndex + 1);
  // Less than 0.3 from the next ring, the rope snaps onto it; otherwise it stays at the pointer
  // for the next drag to move on.
  if (DistanceToNextPoint(pos) >= kReach) return;
  EnableCollider(ropeIndex + 1);
  Reached(ropeIndex + 1);
  DrawRope(ropeIndex, Vec2(points.at(ropeIndex + 1)->position()));
  ++ropeIndex;
  Climb();
}

void MiniGame3Behaviour::DragPointDown(Vec2 pos) {
  if (ropeIndex >= kLastPoint) return;
  PlayPointAnimation(ropeIndex);
  StopPointAnimation(ropeIndex + 1);
  // Let go short of the ring, the rope is drawn from its own ring to itself, which leaves it no
  // length.
  if (DistanceToNextPoint(pos) > kReach) DrawRope(ropeIndex, Vec2(points.at(ropeIndex)->position()));
}

void MiniGame3Behaviour::Reached(int reached) {
  if (reached == 2) {
    // Her path clip is started once, here. Later ropes only set its speed back to 1 through
    // `Climb`.
    animatorPlayerMove->Play("tumka_location_move");
    Sound("tb-114").Play();
  } else if (reached == kBackOnDeck) {
    // This comes later because the callers still draw rope 5 and count with the present index.
    // Once `SecondPart` runs, the index goes from 6 to 7, and ring 8 is the next goal.
    CallAfter(0.1F, {this, &MiniGame3Behaviour::SecondPart});
  } else if (reached == kLowerSailLaced) {
    CallAfter(0.1F, {this, &MiniGame3Behaviour::ThirdPart});
  } else if (reached == kLastPoint) {
    SetGroupActive(points3, false);
    isTumkaWin = enemyController->SelectWinner();
  }
}

void MiniGame3Behaviour::Climb() { animatorPlayerMove->speed = 1; }

// Each skips the climb that needs no rope: the next rope begins at the top of it.
void MiniGame3Behaviour::SecondPart() {
  SetGroupActive(points1, false);
  ++ropeIndex;
}

void MiniGame3Behaviour::ThirdPart() {
  Sound("tb-117").Play();
  SetGroupActive(points2, false);
  ++ropeIndex;
}

void MiniGame3Behaviour::CheckAnimate(int pos) {
  // Rope `pos` ends at ring `pos + 1`. With `ropeIndex` 3, position 1 lets her go on and 2 stops
  // her until `Climb` sets her going again. After `SecondPart` the index is 7, so position 5
  // carries her straight on up the hanging rope and 6 stops her.
  if (pos >= ropeIndex - 1) {
    animatorPlayerMove->speed = 0;
    animatorPlayer->Play("idle");
  }
  // Positions 5 and 12 are her arrival at rings 6 and 13, so a new group stays hidden until she
  // gets there.
  if (pos == kBackOnDeck - 1) SetGroupActive(points2, true);
  if (pos == kLowerSailLaced - 1) SetGroupActive(points3, true);
}

Routine MiniGame3Behaviour::Celebrate() {
  animatorPlayer->Play("idle");
  // `EnemyController` reads both delays from the store when it starts, so the finish puts the
  // defaults back for the next race.
  Store::Set(Constants::ENEMY_DELAY_DOWN, Constants::DEFAULT_ENEMY_DELAY_DOWN);
  Store::Set(Constants::ENEMY_DELAY_UP, Constants::DEFAULT_ENEMY_DELAY_UP);
  co_await Seconds(2.5F);
  animatorPlayer->Play("joy 0");
  co_await Say(Sound("tb-118"));
  co_await Seconds(2);
  SwitchTo(Scenes::testScene);
}

bool MiniGame3Behaviour::IsStartPoint(Handle<Object> point) const {
  // Each group needs at least one ring, as `front` on an empty vector is undefined.
  return point == points1.front() || point == points2.front() || point == points3.front();
}

float MiniGame3Behaviour::DistanceToNextPoint(Vec2 pos) const {
  // Callers turn back at `kLastPoint` before they ask, which keeps the index here at 20 or less.
  return glm::distance(pos, Vec2(points.at(ropeIndex + 1)->position()));
}

void MiniGame3Behaviour::HideSprite(int index) { points.at(index)->Get<SpriteRenderer>()->SetEnabled(false); }

void MiniGame3Behaviour::PlayPointAnimation(int index) {
  const Handle<Object> point = points.at(index);
  const Handle<Animator> animation = point->Get<Animator>();
  // A drag asks for it in every frame, but the ring should pop up only once.
  if (point->Get<SpriteRenderer>()->enabled() && animation->Current().name != "still") return;
  point->Get<SpriteRenderer>()->SetEnabled(true);
  animation->Play("appear", {.at = 0});
}

void MiniGame3Behaviour::StopPointAnimation(int index) { points.at(index)->Get<Animator>()->Play("still"); }

void MiniGame3Behaviour::EnableCollider(int index) { points.at(index)->Get<Collider>()->SetEnabled(true); }

void MiniGame3Behaviour::DrawRope(int index, Vec2 end) {
  ropes.at(index)->points = {Vec2(points.at(index)->position()), end};
}

void MiniGame3Behaviour::SetGroupActive(const std::vector<Handle<Object>>& group, bool active) {
  for (const Handle<Object>& point : group) point->SetActive(active);
}

REGISTER_COMPONENT(MiniGame3Behaviour);

}  // namespace RopeRace
