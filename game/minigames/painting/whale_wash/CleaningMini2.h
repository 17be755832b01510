#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Template.h"
#include "game/minigames/painting/shared/MaskCamera.h"

/// The steps of a level: begun, played, let go.
class BaseController : public Component {
 public:
  virtual void Init() {}
  virtual void Process() {}
  virtual void Release() {}
};

/// Cleaning over a mask camera, round after round: the finger rubs the dust away, a press takes off a little thing
/// tagged "animeb", and when the dust has gone the helper cheers and the next level brings it back, with a fresh set
/// of the little things. The levels run up to the stored "CleaningLevelsOpen" and start again from 0.
template <class Camera>
class CleaningLevels : public BaseController {
 public:
  static void Describe(Schema<CleaningLevels>& schema);
  static int Level() { return level; }

  void Init() override;
  void Release() override;
  /// Nothing happens before the level is finished.
  void NextLevel();
  bool IsFinished() const { return finish; }
  /// How many times the dust has gone.
  int Rounds() const { return rounds; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  /// Once a press, where it comes down.
  void OnPress(const Gesture& gesture);
  Routine Begin();
  Routine Celebrate();
  /// A fresh set of `clingers` under `clingTo`, in place of whatever the round before left there.
  void Cling();

  Handle<Animator> tumkaAnimator, cleaned;
  Handle<ParticleEmitter> shine;
  Template clingers;
  Handle<Object> clingTo, clinging;
  std::string introduction, again;
  float pause = 2.5F;  ///< Between the cheer and the next level.

  inline static int level = 0;
  bool finish = false, animating = false;
  int rounds = 0;
};

/// Over `MaskCamera`.
class Cleaning : public CleaningLevels<MaskCamera> {};
/// Over the whale's `MaskCameraGame2`.
class CleaningMini2 : public CleaningLevels<MaskCameraGame2> {};
