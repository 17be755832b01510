#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "game/story/steps/Line.h"

namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7 {

/// The gauge, which drains by itself and is filled by taps. Full, it corks the fountain; empty, it loses the game.
class MiniGame7Timer : public Component {
 public:
  static void Describe(Schema<MiniGame7Timer>& schema);

  /// Says what to do, and then opens the game.
  Routine StartTimer();
  /// One tap on the fountain. The first also starts the hints.
  void TouchMoveScale();
  void SetPaused(bool paused);
  float Gauge() const { return ScaleImage->fill(); }

 private:
  void OnCreate() override { Fountain->Play(); }

  Routine CountGameTime();
  Routine PlayRandomSound();
  float SayHint(const Line& line);
  /// What winning and losing have in common.
  void EndPlay();
  void ContinueGame();
  Routine TurnOffFountain();
  Routine GameOver();

  Handle<Image> ScaleImage;
  Handle<Animator> Clock;
  Handle<Object> timer;
  Handle<ParticleEmitter> Fountain;

  RoutineHandle drain, hints;
  std::optional<Line> lastHint;
};

}  // namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7
