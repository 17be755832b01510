#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/chase/CameraFollowTarget.h"
#include "game/minigames/action/chase/Levels.h"

namespace ChaseRunner {

class BackGroundControllerMG5;
class EnemyControlMiniGame5;
class TargetGeneratorMG5New;
class TumkaControlMiniGame5;

/// The chase over three decks. Tumka and two pirates run on the spot while the ship scrolls past; this leads them up
/// the stairs, down the holes, and through the scuffle that follows a stumble.
class MiniGame5ControllerUpdate : public Component {
 public:
  static void Describe(Schema<MiniGame5ControllerUpdate>& schema);

  bool GetIsTumkaFail() const { return isTumkaFail; }
  void SetIsTumkaFail(bool value) { isTumkaFail = value; }
  bool GetIsGenerateTarget() const { return isGenerateTarget; }
  void SetIsGenerateTarget(bool value) { isGenerateTarget = value; }
  bool GetIsChangeLevel() const { return isChangeLevel; }
  void SetIsChangeLevel(bool value) { isChangeLevel = value; }
  int GetLevel() const { return level; }
  void SetLevel(int value) { level = IsLevel(value) ? value : level; }

  void SetDirectionCamera(CameraFollowTarget::MoveDirection direction) { cameraFollow->SetDirection(direction); }
  void SetActiveTouch(bool active) { touchInput->SetActive(active); }
  void StartGenerateTargets();
  void StopBackGround();

  /// Up the stairs to level 1 or 2.
  void MoveToNextLevel(int next);
  void EndScene();
  /// Does nothing: the scene loader looks after the fade.
  void DisableFadeCanvas() {}

  // Holes. After two falls there are no more.
  void MoveToDownLevel();
  void FallInLuck() { ++countFailInLuck; }
  bool IsActiveLuck() const { return countFailInLuck < 2; }
  void HideLuck();

  // A stumble, in order.
  void Pause(bool isPause);
  void TumkaFail(Handle<Object> tumkaPosition);
  void StartDust();
  void EndDust();

 private:
  void OnStart() override;
  void OnDestroy() override;
  Routine Intro();

  Sequence Climb(Handle<Object> climber, float secondsToStairs, float distanceBehind);
  void FinishClimb();
  void SetActiveStrails(bool active);
  Routine StartChangeLevel();
  void BringChasersDown();
  void SetSceneryPaused(bool paused);
  /// Where a chaser runs who is that far behind Tumka.
  Vec2 Behind(float distance) const;

  float gameSpeed = 1;
  Handle<CameraFollowTarget> cameraFollow;
  Handle<BackGroundControllerMG5> background;
  Handle<TargetGeneratorMG5New> targetGenerator;
  std::vector<Handle<Object>> pointsLevel;  ///< Four for each climb: foot, landing, head, and where the run goes on.
  std::vector<Handle<Object>> strails;
  std::vector<Handle<Object>> personages;  ///< Tumka, then her chasers.
  Handle<Object> touchInput;
  Handle<Animator> dust;

  Handle<TumkaControlMiniGame5> runner;
  Handle<EnemyControlMiniGame5> enemyControllerDog, enemyControllerLeo;
  bool isChangeLevel = false;
  bool isGenerateTarget = false;  ///< Obstacles are coming or just stopping, so they may not be started again.
  bool isMoveToDown = false;
  bool isTumkaFail = false;
  int level = 0;
  int countFailInLuck = 0;
};

}  // namespace ChaseRunner
