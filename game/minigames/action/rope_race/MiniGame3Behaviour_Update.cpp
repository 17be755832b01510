/*
 * Lets the player's rope and Tumka's climb run apart, joined by `ropeIndex`. Touches and drags
 * pass through `CheckPointAndMove`, which raises the index and draws the fixed rope, while
 * `TumkaMove` polls it and takes one entry of `dictionaryMove` for each step gained. `Move` offers
 * the rings again as she arrives. After the last entry `TumkaFinish` asks the enemy side who won,
 * and leads to the celebration or to a reload.
 */
#include "game/minigames/action/rope_race/MiniGame3Behaviour_Update.h"

#include "engine/device/Store.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/minigames/action/rope_race/EnemyController_Update.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"

namespace RopeRace {
namespace {

constexpr int kPointSound = 0;

}  // namespace

void MiniGame3Behaviour_Update::Describe(Schema<MiniGame3Behaviour_Update>& schema) {
  using Self = MiniGame3Behaviour_Update;
  schema.Extends<Racer>()
      .Field("tips", &Self::tips)
      .Field("enemyController", &Self::enemyController)
      .Field("animatorCamera", &Self::animatorCamera)
      .Field("animatorPlayer", &Self::animatorPlayer)
      .Field("fatherAnimator", &Self::fatherAnimator)
      .Field("all_points", &Self::all_points)
      .Field("tumka", &Self::tumka);
}

void MiniGame3Behaviour_Update::OnStart() {
  // The difficulty and the move entries have to be in place before the two routines below start,
  // since they read them.
  isEasy = EasyMode();
  ChangeLayerRopes(1);
  initDictionary(0.3F, 0.5F);
  GenerateRopes("rope_main: ");
  Run(StartGame());
  Run(TumkaMove());
}

Routine MiniGame3Behaviour_Update::StartGame() {
  all_points->SetActive(false);
  fatherAnimator->Play("idle_talk");
  co_await Say(Sound("dt-13").Polish("dt-14"));
  animatorCamera->Play("to_tumka_mini_game_3");
  animatorPlayer->Play("idle_talk");
  co_await Say(Sound("tb-44").Polish("tb-112"));
  Play({fatherAnimator, animatorPlayer}, "idle");
  all_points->SetActive(true);
  tips->ShowTips(isEasy);
  co_await Seconds(3);
  Sound("tb-46").Polish("tb-114").Play();
}

Routine MiniGame3Behaviour_Update::TumkaMove() {
  // Entry `done + 1` is taken once the rope has reached that ring: with `done` 4 she waits while
  // `ropeIndex` is 4 and climbs at 5. Ring 6 lifts the index straight to 7, so entry 7 follows
  // without a further touch.
  for (int done = 0; done < kLastPoint; ++done) {
    while (done >= ropeIndex) co_await Seconds(0.5F);
    if (done == kBackOnDeck) {
      co_await TurnAtTheBottom(animatorPlayer);
    } else if (done == kLowerSailLaced) {
      Run(AddUpClipper(8, kLowerSailLaced, "left_down_clipper"));
      co_await Seconds(2);
      FaceRight(tumka);
    } else if (done == kLastPoint - 1) {
      Run(AddUpClipper(15, kLastPoint, "left_up_clipper"));
      all_points->SetActive(false);
      // The winner is asked for only 5 seconds from here, so Mary can still finish in the
      // meantime.
      CallAfter(5, {this, &MiniGame3Behaviour_Update::TumkaFinish});
    }
    co_await Seconds(Move(dictionaryMove.at(done + 1)));
  }
}

float MiniGame3Behaviour_Update::Move(const DataMove& move) {
  constexpr float kStep = 0.75F, kClimb = 1.3F;
  if (move.animation == Gait::None) {
    OfferPoints();
    return kStep;
  }
  const auto arrive = [this, move] {
    OfferPoints();
    // A walk is left playing, so that entries in a row join up; a climb ends in idle.
    if (move.animation != Gait::Walk) animatorPlayer->Play("idle");
    if (move.animation == Gait::Up) tumka->SetPosition(move.endPosition->position());
  };
  SetOff(animatorPlayer, move, 1).Eased(Ease::Linear).OnComplete({this, arrive});
  return move.animation == Gait::Walk ? kStep : kClimb;
}

void MiniGame3Behaviour_Update::OfferPoints() {
  all_points->SetActive(true);
  // On easy `CheckPointAndMove` has shown the next ring already; on hard the ring to drag from is
  // offered here.
  if (!isEasy) UnHiddenPoint(ropeIndex);
}

void MiniGame3Behaviour_Update::CreateTempRopeForTouch() {
  // `DragPoint` draws on this rope and `CollapseTempRope` clears it, at rings 6, 13 and 20 on easy
  // too, so one must exist before either runs.
  if (tempRope) tempRope->object().Destroy();
  tempRope = GetRope();
}

void MiniGame3Behaviour_Update::TouchPoint(Vec2 pos) {
  if (!isEasy || ropeIndex >= kLastPoint) return;
  fxPlayer->PlaySound(kPointSound, false);
  ShowNextPoint();
  CheckPointAndMove(pos);
}

void MiniGame3Behaviour_Update::DragPoint(Vec2 pos) {
  if (isEasy || ropeIndex >= kLastPoint) return;
  ShowNextPoint();
  DrawRope(Vec2(points.at(ropeIndex)->position()), pos, tempRope);
  CheckPointAndMove(pos);
}

void MiniGame3Behaviour_Update::CheckDragPointMouseDown(Vec2 position) {
  // The index test has to come first: beyond it `ropeIndex + 1` is at most 20, which
  // `DistanceToNextPoint` relies on.
  if (ropeIndex >= kLastPoint || DistanceToNextPoint(position) <= kReachOnRelease) return;
  CollapseTempRope();
  HiddenPoint(ropeIndex + 1);
  UnHiddenPoint(ropeIndex);
}

void MiniGame3Behaviour_Update::CheckPointAndMove(Vec2 position) {
  if (DistanceToNextPoint(position) >= kReach) return;
  fxPlayer->PlaySound(kPointSound, false);
  DrawRopeOf(++ropeIndex);
  // On easy the next ring must show at once, as no drag will reveal it; on hard the next
  // `DragPoint` does.
  if (isEasy) ShowNextPoint();
  if (ropeIndex == kBackOnDeck || ropeIndex == kLowerSailLaced || ropeIndex == kLastPoint) {
    // This rope ends here, and the next begins a climb further on.
    HiddenPoint(ropeIndex++);
    CollapseTempRope();
  }
}

float MiniGame3Behaviour_Update::DistanceToNextPoint(Vec2 position) const {
  return glm::distance(position, Vec2(points.at(ropeIndex + 1)->position()));
}

void MiniGame3Behaviour_Update::ShowNextPoint() {
  HiddenPoint(ropeIndex);
  UnHiddenPoint(ropeIndex + 1);
}

void MiniGame3Behaviour_Update::CollapseTempRope() { tempRope->points.clear(); }

void MiniGame3Behaviour_Update::HiddenPoint(int index) {
  if (index > kLastPoint) return;
  points.at(index)->Get<SpriteRenderer>()->SetEnabled(false);
  points.at(index)->Get<Collider>()->SetEnabled(false);
}

void MiniGame3Behaviour_Update::UnHiddenPoint(int index) {
  // On easy, reaching ring 20 makes `ShowNextPoint` ask for ring 21, past the end of the course.
  if (index > kLastPoint) return;
  const Handle<Object> point = points.at(index);
  const Handle<SpriteRenderer> picture = point->Get<SpriteRenderer>();
  // A drag shows its goal in every frame, but it should pop up only once.
  if (picture->live()) return;
  point->SetActive(true);
  picture->SetEnabled(true);
  point->Get<Animator>()->Play("appear", {.at = 0});
  point->Get<Collider>()->SetEnabled(true);
}

void MiniGame3Behaviour_Update::TumkaFinish() {
  isTumkaWin = enemyController->SelectWinner();
  if (isTumkaWin) {
    Run(Celebrate());
    return;
  }
  CallAfter(5, {this, &MiniGame3Behaviour_Update::ReloadLevel});
  Sound("tb-51").Polish("tb-119").Play();
  animatorPlayer->Play("sad");
}

Routine MiniGame3Behaviour_Update::Celebrate() {
  animatorPlayer->Play("idle");
  Store::Set(Constants::ENEMY_DELAY, Constants::DEFAULT_ENEMY_DELAY_TIME);
  // Entries 5 and 6 are played once more. The fixed 1.5 seconds outlast the longest time that
  // `Move` answers, 1.3.
  for (const int descent : {kBackOnDeck - 1, kBackOnDeck}) {
    Move(dictionaryMove.at(descent));
    co_await Seconds(1.5F);
  }
  animatorPlayer->Play("joy 0");
  Sound("tb-50").Polish("tb-118").Play();
  co_await Seconds(3);
  FinishGame();
}

void MiniGame3Behaviour_Update::ReloadLevel() {
  // Each defeat adds 0.5 to the stored delay, so two in a row add 1; `Celebrate` puts the default
  // back.
  Store::Set(Constants::ENEMY_DELAY, Store::GetFloat(Constants::ENEMY_DELAY) + 0.5F);
  SwitchTo(Scenes::mini_game3_update);
}

void MiniGame3Behaviour_Update::FinishGame() { SwitchTo(Scenes::Scene15); }

REGISTER_COMPONENT(MiniGame3Behaviour_Update);

}  // namespace RopeRace
