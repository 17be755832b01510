#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Gestures.h"
#include "game/minigames/painting/shared/RubbingSound.h"

/// Follows a finger that came down on it, and rubs the dirt away under its centre. It must not be on layer 0, where it
/// would hide the fish from itself.
class Sponge : public Component {
 public:
  static void Describe(Schema<Sponge>& schema);

  /// From now on it can be taken. Where it lies now is its resting place.
  void Activeted();
  /// Glides back to its resting place.
  void MoveStart();

 private:
  void OnTouchStart(const Gesture& gesture);
  void OnTouchDown(const Gesture& gesture);
  void OnTouchUp(const Gesture& gesture);
  /// Where its centre may follow the finger to: it stays whole on the screen, or left at an edge it could be lost.
  Vec2 KeptInView(Vec2 point) const;

  float timeMove = 1;
  Handle<Animator> glow;  ///< Beckons unless its "Held" is on.
  Handle<ParticleEmitter> suds;

  Vec3 startPosition{};
  RubbingSound clip{"Fish", "clean"};
};
