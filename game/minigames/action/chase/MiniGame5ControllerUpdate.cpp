/*
 * Leads the chase from the first voice line to the change of scene, through flags that the
 * background and the obstacle generator read. A deck that has scrolled past comes in through
 * MoveToNextLevel, a hole through MoveToDownLevel, a stumble through Pause and TumkaFail, and
 * EndDust ends the scuffle. isChangeLevel and isTumkaFail stop new obstacles, while
 * isGenerateTarget must be false before StartGenerateTargets has an effect.
 */
#include "game/minigames/action/chase/MiniGame5ControllerUpdate.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/action/chase/BackGroundControllerMG5.h"
#include "game/minigames/action/chase/EnemyControlMiniGame5.h"
#include "game/minigames/action/chase/TargetGeneratorMG5New.h"
#include "game/minigames/action/chase/TumkaControlMiniGame5.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/tutorials/FingerTutorial.h"
#include "game/toolkit/tutorials/MovingGestures.h"
#include "game/toolkit/tutorials/SpotGestures.h"

namespace ChaseRunner {

namespace {

constexpr float kTimeLimit = 240;
constexpr float kDogBehind = 4, kLeoBehind = 5;
/// Where Tumka runs on after falling onto level 0 or 1.
constexpr std::array kTumkaLevelStartPosition{Vec2(-1.4F, 0.5849998F), Vec2(3.92F, 12.611F)};

void ShowBanner() { AdsManager::ShowSmallBanner(BannerPosition::Undefined); }

Seconds SayThroughPause(const Line& line) {
  return Seconds(AudioController::Play(line.key()).IgnorePause(true).Group(StreamGroup::VOICE).Start());
}

void ShowHint(bool easy) {
  using namespace Vyx_Tutorials;
  if (easy) {
    FingerTutorial(Tap({0, 0}).SetLoops(3)).Play();
  } else {
    FingerTutorial(DragNDrop({-1, -2}, {-1, 2}, 0.5F), DragNDrop({-1, 2}, {-1, -2}, 0.5F)).Play();
  }
}

}  // namespace

void MiniGame5ControllerUpdate::Describe(Schema<MiniGame5ControllerUpdate>& schema) {
  using Self = MiniGame5ControllerUpdate;
  schema.Field("gameSpeed", &Self::gameSpeed)
      .Field("cameraFollow", &Self::cameraFollow)
      .Field("background", &Self::background)
      .Field("targetGenerator", &Self::targetGenerator)
      .Field("pointsLevel", &Self::pointsLevel)
      .Field("strails", &Self::strails)
      .Field("personages", &Self::personages)
      .Field("touchInput", &Self::touchInput)
      .Field("dust", &Self::dust);
}

void MiniGame5ControllerUpdate::OnStart() {
  SetActiveStrails(false);
  Time::SetScale(gameSpeed);
  runner = personages.at(0)->Get<TumkaControlMiniGame5>();
  enemyControllerDog = personages.at(1)->Get<EnemyControlMiniGame5>();
  enemyControllerLeo = personages.at(2)->Get<EnemyControlMiniGame5>();
  Run(Intro());
  CallAfter(kTimeLimit, [] { SwitchTo(Scenes::Scene21); });
}

// The time scale is global and would otherwise carry over into the following scene.
void MiniGame5ControllerUpdate::OnDestroy() { Time::SetScale(1); }

Routine MiniGame5ControllerUpdate::Intro() {
  co_await SayThroughPause(Voice("tb-52").Polish("tb-52_game"));
  const bool easy = runner->IsEasy();
  Guard([easy] { ShowHint(easy); });
  co_await SayThroughPause(easy ? Voice("tb-53").Polish("tb-53_game") : Voice("tb-54").Polish("tb-54_game"));
  StartGenerateTargets();
}

void MiniGame5ControllerUpdate::StartGenerateTargets() { targetGenerator->StartGenerateTargers(level); }

void MiniGame5ControllerUpdate::StopBackGround() {
  background->StopMoveBackGround(true);
  for (const auto& chaser : {enemyControllerDog, enemyControllerLeo}) chaser->SetBackGroundStop();
}

void MiniGame5ControllerUpdate::MoveToNextLevel(int next) {
  if (next < 1 || next > kTopLevel) return;
  // Goes before the level changes, because the generator asks GetLevel which pool to hide.
  targetGenerator->HideTargetLevel(true);
  isChangeLevel = true;
  level = next;
  cameraFollow->SetIsHorizontal(false);
  AdsManager::HideSmallBanner();
  SetActiveStrails(true);
  SetActiveTouch(false);
  // Her climb takes 3 + 3 + 3 + 3 = 12 seconds, the dog's 13 and Leo's 13.5, so FinishClimb sets
  // the deck moving while the chasers are still closing up.
  Climb(runner, 3, 0).OnComplete({this, &MiniGame5ControllerUpdate::FinishClimb});
  Climb(enemyControllerDog, 4, kDogBehind);
  Climb(enemyControllerLeo, 4.5F, 5.5F).OnComplete(&ShowBanner);
}

Sequence MiniGame5ControllerUpdate::Climb(Handle<Object> climber, float secondsToStairs, float distanceBehind) {
  // Four points a climb, and level is already the new one: level 1 reads entries 0 to 3, level 2
  // reads 4 to 7.
  const auto point = [this](int index) { return pointsLevel.at((level - 1) * 4 + index)->position(); };
  const auto become = [climber](BodyKind kind) { return [=] { climber->Get<PhysicsBody>()->SetKind(kind); }; };
  // The last leg stops short of the fourth point by distanceBehind, counted against the heading:
  // on level 1, which runs left, the dog ends 4 to the right of that point.
  const float heading = Heading(level);
  return Sequence()
      .Append(MoveX(climber, point(0).x, secondsToStairs).Eased(Ease::Linear))
      .AppendCall({this, become(BodyKind::Kinematic)})
      .Append(Move(climber, point(1), 3).Eased(Ease::Linear))
      .AppendCall({this, [=] { heading > 0 ? FaceRight(climber) : FaceLeft(climber); }})
      .Append(Move(climber, point(2), 3).Eased(Ease::Linear))
      .Append(MoveX(climber, point(3).x - heading * distanceBehind, 3).Eased(Ease::Linear))
      .AppendCall({this, become(BodyKind::Dynamic)});
}

void MiniGame5ControllerUpdate::FinishClimb() {
  background->MoveBackGround(level);
  // Both must be down before StartGenerateTargets runs in four seconds, or the generator refuses
  // to start.
  isChangeLevel = isGenerateTarget = false;
  cameraFollow->SetIsHorizontal(true);
  SetActiveTouch(true);
  // The stairs stand still while the deck begins to move, so they fade at once.
  for (const Handle<Object>& stairs : strails) stairs->Get<Animator>()->Play("vanish");
  CallAfter(0.5F, [this] { SetActiveStrails(false); });
  CallAfter(4, {this, &MiniGame5ControllerUpdate::StartGenerateTargets});
  runner->SetMoveType(TumkaControlMiniGame5::MoveType::jump);
}

void MiniGame5ControllerUpdate::SetActiveStrails(bool active) {
  for (const Handle<Object>& stairs : strails) stairs->SetActive(active);
}

void MiniGame5ControllerUpdate::EndScene() {
  isChangeLevel = true;
  cameraFollow->SetEnabled(false);
  targetGenerator->DisableLastLevelTarget();
  for (const Handle<Object>& personage : personages) {
    MoveX(personage, personage->position().x + 30, 7.5F).OnComplete([personage] { personage->SetActive(false); });
  }
  CallAfter(4, [] { SwitchTo(Scenes::Scene21); });
}

void MiniGame5ControllerUpdate::HideLuck() { background->HideLuck(); }

void MiniGame5ControllerUpdate::MoveToDownLevel() {
  // Repeated calls during a fall are dropped until StartChangeLevel clears the flag.
  if (std::exchange(isMoveToDown, true)) return;
  AdsManager::HideSmallBanner();
  // Counted before the scroll restarts, since MoveBackGround asks IsActiveLuck: after a second
  // fall, from level 2 to 1, the hole on level 1 is switched off.
  FallInLuck();
  Run(StartChangeLevel());
}

Routine MiniGame5ControllerUpdate::StartChangeLevel() {
  SetActiveTouch(false);
  // Lowered first, because the start position, the scroll and Behind are all for the deck she
  // lands on.
  SetLevel(level - 1);
  cameraFollow->SetIsHorizontal(false);
  isChangeLevel = true;
  Sound("fall").Play();
  co_await Seconds(0.2F);
  Play({enemyControllerDog->animator(), enemyControllerLeo->animator()}, "idle");
  // For 0.2 + 0.75 = 0.95 seconds she has no colliders and drops through the floor; then they
  // return, so that the deck below can hold her.
  runner->SetCollidersEnabled(false);
  co_await Seconds(0.2F);
  // Otherwise the old deck's scroll could still finish and call MoveToNextLevel in the middle of
  // the fall.
  background->KillAllTweensInBackGround();
  runner->animator()->Play("idle");
  co_await Seconds(0.75F);
  runner->SetCollidersEnabled(true);
  // Neighbouring decks run in opposite directions, so one deck down is a half turn.
  runner->object().TurnBy({0, 180, 0});
  co_await Seconds(1.5F);

  runner->animator()->Play("run");
  runner->object().SetLocalPosition(kTumkaLevelStartPosition.at(level));
  background->SetLevelDefaultPosition();
  background->MoveBackGround(level);
  cameraFollow->SetIsHorizontal(true);
  co_await Seconds(0.5F);

  BringChasersDown();
  isMoveToDown = false;
  SetActiveTouch(true);
  ShowBanner();
  runner->SetMoveType(TumkaControlMiniGame5::MoveType::jump);
  // isChangeLevel stays up for these four seconds, so no obstacle is launched while the chasers
  // make their three-second run to their places.
  CallAfter(4, [this] {
    if (isMoveToDown) return;  // She is down the next hole already.
    isChangeLevel = isGenerateTarget = false;
    StartGenerateTargets();
  });
}

void MiniGame5ControllerUpdate::BringChasersDown() {
  // Both start 12 behind her and 1 up. With her at x -1.4 on level 0 that is -13.4, and the dog
  // runs on to -5.4, Leo to -6.4.
  enemyControllerDog->CatchUp(Behind(12) + Vec2(0, 1), Behind(kDogBehind).x);
  enemyControllerLeo->CatchUp(Behind(12) + Vec2(0, 1), Behind(kLeoBehind).x);
}

Vec2 MiniGame5ControllerUpdate::Behind(float distance) const {
  return Vec2(runner->object().position()) - Vec2(Heading(level) * distance, 0);
}

void MiniGame5ControllerUpdate::Pause(bool isPause) {
  // isTumkaFail ends the generator's loop; on resuming, both flags must be down before
  // StartGenerateTargets is called below.
  isTumkaFail = isGenerateTarget = isPause;
  cameraFollow->SetEnabled(!isPause);
  if (isPause) {
    CallAfter(2.5F, [this] { SetSceneryPaused(true); });
  } else {
    SetSceneryPaused(false);
    StartGenerateTargets();
  }
}

void MiniGame5ControllerUpdate::SetSceneryPaused(bool paused) {
  background->StopMoveBackGround(paused);
  targetGenerator->SetPauseTarget(paused);
}

void MiniGame5ControllerUpdate::TumkaFail(Handle<Object> tumkaPosition) {
  for (const auto& chaser : {enemyControllerDog, enemyControllerLeo}) chaser->CatchTumka(tumkaPosition);
}

// Each chaser calls this from his own pounce, so it can run twice for one stumble.
void MiniGame5ControllerUpdate::StartDust() {
  dust->object().SetActive(true);
  dust->Play("dust_1");
  AdsManager::HideSmallBanner();
}

void MiniGame5ControllerUpdate::EndDust() {
  Pause(false);
  dust->Play("dust_3");
  CallAfter(1.5F, [this] {
    dust->object().SetActive(false);
    ShowBanner();
  });
  runner->animator()->Play("run");
  enemyControllerDog->LetGo(Behind(kDogBehind));
  enemyControllerLeo->LetGo(Behind(kLeoBehind));
  runner->SetIsFail();
}

REGISTER_COMPONENT(MiniGame5ControllerUpdate);

}  // namespace ChaseRunner
