#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Gestures.h"
#include "game/minigames/painting/shared/RubbingSound.h"

/// Lets the finger rub the coral away, from when it is ready until it is gone.
class CleaningGame11 : public Component {
 public:
  static void Describe(Schema<CleaningGame11>& schema);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnCanCleaningTexture() { canClean = true; }
  void OnPaintFinished();
  void OnTouchDown(const Gesture& gesture);
  void OnTouchUp(const Gesture& /*gesture*/) { clip.Stop(); }

  Handle<ParticleEmitter> coralParticle;  ///< Its burst comes in each frame of rubbing.

  bool canClean = false;
  RubbingSound clip{"coral", "Parysa_risovanie"};
};
