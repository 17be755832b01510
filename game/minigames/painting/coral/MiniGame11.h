#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/minigames/GameControllerI.h"
#include "game/minigames/painting/coral/CleaningGame11.h"
#include "game/minigames/painting/coral/EraserMiniGame11.h"

/// Making Tumka's ship: the player joins the dots of its outline, then rubs the coral off it. This leads the two phases
/// and has the camera, the whale and Tumka's voice.
class MiniGame11 : public GameControllerI {
 public:
  static void Describe(Schema<MiniGame11>& schema);
  static Handle<MiniGame11> Instance();

  float RepeatingTalk(const std::string& sound) override;
  std::string RandFinishSound() override;
  void StopTalk() override;
  // Its phases call each other, so there are no stages to step through.
  void RepeatingTalkAndNextStage(const std::string& /*sound*/) override {}
  void RandFinishSoundAndNextStage() override {}
  void NextStage() override {}

  /// Encourages the player. Answers the line's key.
  std::string RandSound();
  void SetCameraToWorkStation1();
  /// The outline is closed.
  void SecondPhase();
  /// The coral is gone: shows the ship, and ends the game.
  void SetCameraToWorkStation2();

 private:
  void OnStart() override;

  Routine Closing();
  /// A station's place is the camera's, and its x scale the camera's size. Answers the move.
  Tween CameraTo(Handle<Object> station) const;
  void FinishTalk() { tumkaAnimator->SetTrigger("exit"); }
  void RepetitionPhrase();

  Handle<Animator> tumkaAnimator;
  Handle<Object> tapPointer;
  Handle<EraserMiniGame11> eraser;
  Handle<CleaningGame11> cleaner;
  Handle<Collider> coralCollider;
  float TimeMoveCamera = 2;
  Handle<Object> WorkStation1, WorkStation2, whaleObj, whaleTransformTwo;

  Vec3 whaleTransformStart{};
  std::string tmpSound;
};
