#pragma once

#include <deque>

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
  class Target : public Tracked {
   public:
    Target(Handle<Object> obstacle, Vec3 launchPoint);

    void SetTargetDefaultPosition() const;
    /// Shows it, sends it to that x at its own pace, and hides it again.
    void TargetMove(float to);
    /// Sends it there in that time, and neither shows nor hides it.
    void TargetMove(float to, float time) { Launch(to, time, false); }
    void Active(bool active) const { target->SetActive(active); }
    void SetPause(bool isPause) const { isPause ? move.Pause() : move.Play(); }
    /// Whether it is free to be launched.
    bool GetIsUse() const { return isUse; }
    void SetIsUse(bool free = false) { isUse = free; }
    /// How often it has been launched.
    int GetCounter() const { return counter; }

   private:
    void Launch(float to, float time, bool hideAfter);

    Handle<Object> target;
    Vec3 startPosition;
    Tween move;
    bool isUse = true;
    int counter = 0;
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

  std::array<std::deque<Target>, kTopLevel + 1> targetPool;
  const Target* lastSelectedTarget = nullptr;
};

}  // namespace ChaseRunner
