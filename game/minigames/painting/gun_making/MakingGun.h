#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/PressListener.h"
#include "framework/audio/PlayingSound.h"
#include "game/toolkit/tutorials/FingerTutorial.h"

namespace Nardo {

/// A gun that is made by tapping it: each tap shows its next stage while dust flies and the work is heard. The dust
/// settles three seconds after a pause, two seconds more for every frame that brought taps while it flew. The gun is
/// made when its last stage shows and its dust has settled. A gun left alone shows a finger every three seconds.
class MakingGun : public Component, public PressListener {
 public:
  static void Describe(Schema<MakingGun>& schema);

  /// Raised once by each gun, when it is made.
  static Event<>& onComplete();

  /// It has had all its taps, though its dust may still fly.
  bool Tapped() const { return countTap == countMaxTap; }

 private:
  void OnStart() override;
  void OnClick() override;

  Routine Making();
  Routine StartHelper();
  Routine DustFlies();
  void FirstTap();
  void ShowStage();
  void Hint();

  int countMaxTap = 4;
  int countTap = 0;
  int tmpCount = 0;  ///< The taps that the making has seen.
  Handle<ParticleEmitter> dust;
  double timePlay = 0;  ///< When the dust settles.
  std::vector<SpriteRef> stageGun;
  Handle<SpriteRenderer> currentSprite;
  bool isStop = true;  ///< No dust flies.
  bool isFirst = true;
  PlayingSound soundMaking;
  FingerTutorial finger;
};

}  // namespace Nardo
