/*
 * Launches obstacles one by one, with a fixed delay between them, from a pool for each level.
 * InitPool wraps the scene's obstacles in Targets; the loop that StartGenerateTargers runs picks a
 * free one, and the end of its tween frees it again. A change of level or a stumble ends the loop,
 * and the controller's generate flag keeps a second one from starting.
 */
#include "game/minigames/action/chase/TargetGeneratorMG5New.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/chase/TargetData.h"

namespace ChaseRunner {

TargetGeneratorMG5New::Target::Target(Handle<Object> obstacle, Vec3 launchPoint)
    : target(obstacle), startPosition(launchPoint) {
  Active(false);
  SetTargetDefaultPosition();
}

void TargetGeneratorMG5New::Target::SetTargetDefaultPosition() const {
  // The obstacle's own y is kept, so the launch point decides only x and z.
  target->SetPosition(Vec3(startPosition.x, target->position().y, startPosition.z));
}

void TargetGeneratorMG5New::Target::TargetMove(float to) {
  Active(true);
  Launch(to, target->Get<TargetData>()->GetMoveSpeedDelay(), true);
}

void TargetGeneratorMG5New::Target::Launch(float to, float time, bool hideAfter) {
  const auto putBack = [this, hideAfter] {
    if (hideAfter) Active(false);
    SetTargetDefaultPosition();
    SetIsUse(true);
  };
  // From here until putBack runs, GetRandomTargetForLevel passes it over, so a moving obstacle is
  // not launched again.
  SetIsUse(false);
  ++counter;
  move = MoveX(target, to, time).Eased(Ease::Linear).OnComplete({this, putBack});
}

void TargetGeneratorMG5New::Describe(Schema<TargetGeneratorMG5New>& schema) {
  using Self = TargetGeneratorMG5New;
  schema.Field("main", &Self::main)
      .Field("delay", &Self::delay)
      .Field("targetsFirstLevelDown", &Self::targetsFirstLevelDown)
      .Field("targetsSecondLevelDown", &Self::targetsSecondLevelDown)
      .Field("targetsThirdLevelDown", &Self::targetsThirdLevelDown)
      .Field("targetsFirstLevelUp", &Self::targetsFirstLevelUp)
      .Field("targetsSecondLevelUp", &Self::targetsSecondLevelUp)
      .Field("targetsThirdLevelUp", &Self::targetsThirdLevelUp)
      .Field("targetGenratePositionsDown", &Self::targetGenratePositionsDown)
      .Field("targetGenratePositionsUp", &Self::targetGenratePositionsUp);
}

void TargetGeneratorMG5New::InitPool() {
  const std::array low{targetsFirstLevelDown, targetsSecondLevelDown, targetsThirdLevelDown};
  const std::array high{targetsFirstLevelUp, targetsSecondLevelUp, targetsThirdLevelUp};
  for (int level = 0; level <= kTopLevel; ++level) {
    const auto add = [&](const Objects& obstacles, const Objects& launchPoints) {
      // A deque keeps its elements in place as it grows at the end, so the pointers to Targets
      // held by callbacks and by lastSelectedTarget stay valid.
      for (const auto& obstacle : obstacles)
        targetPool.at(level).emplace_back(obstacle, launchPoints.at(level)->position());
    };
    add(low.at(level), targetGenratePositionsDown);
    add(high.at(level), targetGenratePositionsUp);
  }
}

void TargetGeneratorMG5New::StartGenerateTargers(int level) {
  if (main->GetIsGenerateTarget() || main->GetIsChangeLevel()) return;
  if (!IsLevel(level)) return Log::Error("WrongInputLevel!");
  StopRoutines();  // The last loop may have slept through a short scuffle.
  Run(GenerateTargetsInLevel(level));
  main->SetIsGenerateTarget(true);
  SetPauseTargets(level, false);
}

Routine TargetGeneratorMG5New::GenerateTargetsInLevel(int level) {
  while (!main->GetIsChangeLevel() && !main->GetIsTumkaFail()) {
    // Obstacles travel against the heading. With the defaults, a 5-second delay and a 6-second
    // passage, a second one sets out before the first has arrived.
    if (Target* target = GetRandomTargetForLevel(level)) target->TargetMove(Heading(level) > 0 ? -18 : 22);
    co_await Seconds(delay);
  }
  // The flag stays up after the loop, so a new start is refused until the controller lowers it.
  main->SetIsGenerateTarget(true);
}

TargetGeneratorMG5New::Target* TargetGeneratorMG5New::GetRandomTargetForLevel(int level) {
  std::vector<Target*> free;
  for (Target& target : targetPool.at(level)) {
    if (target.GetIsUse() && &target != lastSelectedTarget) free.push_back(&target);
  }
  // With two obstacles, one launched last and the other still moving, nothing is free and the loop
  // skips this turn.
  if (free.empty()) return nullptr;
  Target* picked = Random::Pick(free);
  lastSelectedTarget = picked;
  return picked;
}

void TargetGeneratorMG5New::HideTargetLevel(int level, bool isHide) {
  // Changes only what is shown: an obstacle under way keeps its tween and stays busy until that
  // ends.
  for (const Target& target : targetPool.at(level)) target.Active(!isHide);
}

void TargetGeneratorMG5New::SetPauseTargets(int level, bool isPause) {
  for (const Target& target : targetPool.at(level)) target.SetPause(isPause);
}

REGISTER_COMPONENT(TargetGeneratorMG5New);

}  // namespace ChaseRunner
