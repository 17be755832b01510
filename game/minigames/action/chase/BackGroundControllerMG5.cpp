#include "game/minigames/action/chase/BackGroundControllerMG5.h"

#include "engine/core/Log.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/chase/MiniGame5ControllerUpdate.h"

namespace ChaseRunner {

namespace {

/// The scenery repeats over this length, which passes in one step.
constexpr float kStepLength = 25.7F;
constexpr float kStepSeconds = 6;

}  // namespace

void BackGroundControllerMG5::Describe(Schema<BackGroundControllerMG5>& schema) {
  schema.Field("mainScript", &BackGroundControllerMG5::mainScript)
      .Field("levels", &BackGroundControllerMG5::levels)
      .Field("luck", &BackGroundControllerMG5::luck);
}

void BackGroundControllerMG5::MoveBackGround(int level) {
  if (!IsLevel(level)) return Log::Error("Wrong input parametr");
  using enum CameraFollowTarget::MoveDirection;
  mainScript->SetDirectionCamera(Heading(level) > 0 ? right : left);
  if (level > 0) luck.at(level - 1)->SetActive(mainScript->IsActiveLuck());
  MoveX(levels, -Heading(level) * kStepLength, kStepSeconds)
      .Eased(Ease::Linear)
      .Looped(level == kTopLevel ? 5 : 6)
      .OnStep({this, [this, level] { CountStep(level); }})
      .OnComplete({this, [this, level] { Run(FinishRun(level)); }});
}

void BackGroundControllerMG5::CountStep(int level) {
  if (++counter != 4) return;
  const auto stopObstacles = [this] { mainScript->SetIsChangeLevel(true); };
  level == kTopLevel ? stopObstacles() : CallAfter(5.5F, {this, stopObstacles});
}

// A run that a fall kills leaves its count of steps to the next.
Routine BackGroundControllerMG5::FinishRun(int level) {
  counter = 0;
  // The last obstacle may have tripped her just now, and she cannot leave from inside the scuffle.
  while (mainScript->GetIsTumkaFail()) co_await NextFrame();
  if (level == kTopLevel) {
    mainScript->EndScene();
  } else {
    SetLevelDefaultPosition();
    mainScript->MoveToNextLevel(level + 1);
  }
}

void BackGroundControllerMG5::StopMoveBackGround(bool isStop) {
  if (isStop) {
    Tweens::Of(levels).Pause();
  } else {
    Tweens::Of(levels).Play();
  }
}

void BackGroundControllerMG5::KillAllTweensInBackGround() {
  Tweens::Of(levels).Kill();
  CancelCalls();
}

void BackGroundControllerMG5::HideLuck() {
  for (const Handle<Object>& hole : luck) hole->SetActive(false);
}

REGISTER_COMPONENT(BackGroundControllerMG5);

}  // namespace ChaseRunner
