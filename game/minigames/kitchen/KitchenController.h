#pragma once

#include "engine/graphics/Camera.h"
#include "game/minigames/GameControllerI.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"

/// How Mary leads a kitchen game. Every talk cancels all the controller's delayed calls, so a stage speaks first and
/// schedules afterwards, and a station drops its hints before it reports.
class KitchenController : public GameControllerI {
 public:
  // clang-format off
  enum class Stages {
    DoNothing, stage_1, stage_2, stage_3, stage_4, stage_5, stage_6, stage_7,
    stage_8, stage_9, stage_10, stage_11, stage_12, stage_13, stage_14,
  };
  // clang-format on

  static void Describe(Schema<KitchenController>& schema);
  /// That of the running scene, whichever game it is.
  static Handle<KitchenController> instance();

  void RepeatingTalkAndNextStage(const std::string& sound) override;
  float RepeatingTalk(const std::string& sound) override;
  void RandFinishSoundAndNextStage() override;
  std::string RandFinishSound() override;
  void StopTalk() override;
  /// Praises, and moves on two seconds later.
  virtual void NextProduct();

  /// The stage whose station reports back next.
  Stages current_stage = Stages::DoNothing;

 protected:
  float Talk(const Line& line) { return RepeatingTalk(line.key()); }
  /// Says the line and goes on `extra` seconds after it, unless another talk comes between.
  void TalkThen(const Line& line, Callback<> next, float extra = 0);
  /// Mary says the line and laughs. `next` follows `extra` seconds after that, with her at her usual pace again.
  void OpenWithLaugh(const Line& line, Callback<> next, float extra = 0);

  /// A work station's place is the camera's, and its x scale the camera's size. Answers the move.
  Tween CameraTo(Handle<Object> workstation) const;
  Tween CameraTo(const Place& place, float size) const;

  Handle<Animator> mama_racoon;
  Handle<Camera> mainCamera;  ///< The scene's main one, if not given.
  float timeMoveCamera = 1.5F;
  std::string tmpSound;  ///< The line that she speaks now, or spoke last.

 private:
  void FinishTalk() { mama_racoon->SetTrigger("exit"); }
};

/// The key of Mary's line and that of its Polish twin, which in the kitchen is numbered 13 higher.
std::pair<std::string, std::string> MarysKeys(int number);
Line MarySays(int number);
Line MarysLaugh();
/// The length of the clip that it plays now.
float LenthAnimation(Handle<Animator> animator);
