#pragma once

#include "game/minigames/painting/fish_washing/Sponge.h"
#include "game/minigames/painting/shared/PaitingTexture.h"
#include "game/story/steps/Line.h"

/// Washing the whale's friend: the player rubs the mud off a fish with a sponge.
class MiniGame8 : public Component {
 public:
  static void Describe(Schema<MiniGame8>& schema);
  static Handle<MiniGame8> Instance();

  /// Hands the sponge over; from now on a clean fish counts.
  void StartPainting();
  /// The fish is clean.
  void FinishPainting();
  void RandSoundPlay();
  static void FinishGame();

  Handle<PaitingTexture> dirt;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Routine AfterPainting();
  /// Silences all but the music for the line, and answers its length.
  float RepeatingTalk(const Line& line);

  Handle<Sponge> spongeObject;
  Handle<Animator> tumkaAnimator;
  bool _isPainting = false;
};
