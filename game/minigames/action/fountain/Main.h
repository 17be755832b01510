#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/minigames/action/fountain/MiniGame7Timer.h"

namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7 {

/// The fountain game: Tumka's struggle with the water, its sound, and the pause.
class Main : public Component {
 public:
  static void Describe(Schema<Main>& schema);
  static Handle<Main> Instance();

  void OnPauseClick();
  void TurnWaterSoundOff() { Run(FadeWater()); }

  bool IsGameOver = false;  ///< Won or lost.
  bool IsPause = false;
  Handle<Animator> TumkaAnimator;
  Handle<Object> Proof;  ///< The cork, once it is in.

 private:
  void OnCreate() override;
  void OnStart() override { Run(SetTumkaAnimation()); }

  Routine SetTumkaAnimation();
  Routine FadeWater();

  Handle<MiniGame7Timer> Timer;
  std::vector<Handle<Animator>> BackgroundAnimators;
  Handle<Animator> Sun;
  Handle<AudioSource> WaterAudioSource;
};

}  // namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7
