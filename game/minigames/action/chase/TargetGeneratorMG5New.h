#pragma once

#include "game/minigames/action/chase/MiniGame5ControllerUpdate.h"

namespace ChaseRunner {

/// Sends obstacles at the runner, from a pool for each level.
class TargetGeneratorMG5New : public Component {
 public:
  static void Describe(Schema<TargetGeneratorMG5New>& schema);

  /// Refused while obstacles are coming already, or the level is changing.
  void StartGenerateTargers(int level);
  // These two are for the current level.
  void HideTargetLevel(bool isHide) { HideTargetLevel(main->GetLevel(), isHide); }
  void SetPauseTarget(bool isPause) { SetPauseTargets(main->GetLevel(), isPause); }
  void DisableLastLevelTarget() { HideTargetLevel(kTopLevel, true); }

 private:
  using Objects = std::vector<Handle<Object>>;

  /// An obstacle, which waits hidden at its launch point while it is free.
  class Target {
   public:
    Target(Handle<Object> obstacle, Vec3 launchPoint);

    void SetTargetDefaultPosition() const;
    void TargetMove(float to);
    void Active(bool active) const { target->SetActive(active); }
    void SetPause(bool isPause) const { isPause ? move.Pause() : move.Play(); }
    /// Whether it is free to be launched.
    bool GetIsUse() const { return !move.active(); }

   private:
    Handle<Object> target;
    Vec3 startPosition;
    Tween move;
  };

  void OnStart() override { InitPool(); }
  void InitPool();
  Routine GenerateTargetsInLevel(int level);
  /// Never the same twice running; nothing if no other is free.
  Target* GetRandomTargetForLevel(int level);
  void HideTargetLevel(int level, bool isHide);
  void SetPauseTargets(int level, bool isPause);

  Handle<MiniGame5ControllerUpdate> main;
  float delay = 5;
  // `Down` is for the low obstacles and `Up` for the high ones.
  Objects targetsFirstLevelDown, targetsSecondLevelDown, targetsThirdLevelDown, targetGenratePositionsDown;
  Objects targetsFirstLevelUp, targetsSecondLevelUp, targetsThirdLevelUp, targetGenratePositionsUp;

  std::array<std::vector<Target>, kTopLevel + 1> targetPool;
  const Target* lastSelectedTarget = nullptr;
};

}  // namespace ChaseRunner
