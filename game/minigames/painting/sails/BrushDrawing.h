#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Gestures.h"
#include "game/minigames/painting/shared/RubbingSound.h"

/// The brush that follows the finger, drips, and swishes over a sail. It is only for show: the covers erase themselves.
class BrushDrawing : public Component {
 public:
  /// The only layer on which gestures pick, so that the brush is pickable but never hides the sail beneath it.
  static constexpr int kLayer = 2;

  static void Describe(Schema<BrushDrawing>& schema);

  /// Whether the finger may take it.
  void SetActive(bool on);
  void Glow() { glowAnimation->SetTrigger("glow"); }
  /// Tilts it for painting.
  void StartPaint() { TurnTo(rotation); }
  /// Stands it upright.
  void FinishPaint() { TurnTo({}); }

 private:
  void OnStart() override;

  void OnTouchStart(Gesture& gesture);
  void OnTouchDown(const Gesture& gesture);
  void OnTouchUp(const Gesture& gesture);
  void TurnTo(Vec3 angles);

  Handle<ParticleEmitter> drops;
  Vec3 rotation{};

  Handle<Animator> glowAnimation;
  RubbingSound swish{"flag", "Gybka"};
  bool active = false;
  bool painting = false;
};
