#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/EraseMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Action.h"
#include "engine/scene/Template.h"
#include "game/minigames/painting/scratch/InputManager.h"

namespace ScrachGame {

/// Scratches the dust off wherever a finger goes that came down on the object named "background", and counts the
/// scratched share of its mask. Once enough is gone the dust fades out and `_onCleanEnd` is raised.
class MaskCamera : public InputBase {
 public:
  static void Describe(Schema<MaskCamera>& schema);
  static Handle<MaskCamera> Instance();

  /// Puts the dust back whole.
  void Init();
  void Release() { image_shown = image_showing = false; }
  void SetPercentToShow(float value) { percent_to_show = value; }
  /// Takes effect at the next `Init`.
  void SetDust(Handle<Object> cover) { dust = cover; }
  void ShowImage();
  bool IsImageShown() const { return image_shown; }
  /// Whether the touch began on the picture.
  void CheckTouch(const Gesture& gesture);

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Fade();

  Handle<Object> dust;
  Vec2 eraser_size{14, 14};  ///< In mask pixels.
  Action _onCleanEnd;
  float percent_to_show = 0.75F;
  float showing_time = 1;

  Handle<EraseMask> mask_;
  std::optional<Vec2> newHolePosition;
  bool image_shown = false, image_showing = false, touchStart = false;
  float cur_time = 0;
};

/// The steps that a level of the scratch mode goes through.
class BaseController : public Component {
 public:
  virtual void Init() {}
  virtual void Process() {}
  virtual void Release() {}
  virtual void Other() {}
  virtual void Andere() {}
  virtual void Repeat(int /*value*/) {}
  /// Hides the change of level under a fade to black, with `Release` done in the dark.
  void TransitionRelease();
};

/// Picture after picture, without end: one is scratched free, a sound and an effect celebrate it, and a moment later
/// the next picture comes under fresh dust, behind a fade.
class Cleaning : public BaseController {
 public:
  static void Describe(Schema<Cleaning>& schema);
  static Handle<Cleaning> Instance();

  void Animating();
  void NextLevelFinish();
  void NextLevel();
  void Release() override;
  int Level() const { return level; }
  /// How many pictures have been scratched free.
  int Revealed() const { return revealed; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void ShowLevel();

  std::vector<SpriteRef> levelSprite;
  Handle<SpriteRenderer> backgraund;
  /// Each picture is fitted into this much room, whatever its size, around the middle of the renderer's parent.
  Vec2 room{8, 6};
  Template finishEffect;
  std::string finishSound2Clip, musicClip;
  /// Says what to do, once, as the mode begins.
  Handle<Animator> tumkaAnimator;
  std::string introduction;

  int level = 0, revealed = 0;
  Handle<Object> obEfects2;
  bool finish = false, animating = false;
};

}  // namespace ScrachGame

/// Another way to set the mode up: one of several scratch sprites is laid over the background as the dust.
class ScratchSettingsController : public Component {
 public:
  static void Describe(Schema<ScratchSettingsController>& schema);

  void SetScratchSprite();

 private:
  std::vector<Handle<Object>> _listScratchSprite;
  Handle<Object> _background;
  float _percentToShow = 0.4F;
  int _currentIndex = 0;
};
