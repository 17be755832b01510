#pragma once

#include "engine/animation/Animator.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Image.h"
#include "framework/audio/PlayingSound.h"
#include "framework/scenes/Scenes.h"
#include "game/minigames/action/lanes/LaneHost.h"

namespace SeaBattle {

/// The sea battle: Tumka sails the lanes while the bar fills, and reaches the lake's far side when it is full. The
/// third piece of junk holes the ship, and the game goes below, where a stroke of the pump lowers the water and the
/// crew plug the hole with four bags; then the lanes come back as they were.
class GameController : public LaneHost {
 public:
  static constexpr float WATER_SPEED_UP = 0.15F, WATER_SPEED_DAWN = 15;

  static void Describe(Schema<GameController>& schema);
  static Handle<GameController> Instance();

  bool IsPause() const override { return isPause; }
  bool GameIsOver() const override { return gameIsOver; }
  void AddTweenToStack(const Tween& tween) override { _pausedTweens.push_back(tween); }
  void Pause() override;
  void UnPause();
  /// The bag pirate's throw calls this, once for each.
  void ThrowBag();
  void SetActiveAllObstacles(bool active);
  /// Does nothing: the bar and the icons are laid out in the scene.
  void InitContainers() {}

  float Water() const { return _water->position().y; }
  bool Pumping() const { return _moveWaterUp; }
  bool HoleOpen() const { return !stopWater; }

 protected:
  /// What Tumka says before the lanes open.
  virtual Routine Introduce();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override { Gestures::Listen(GestureKind::Start, this, &GameController::OnTouchDown); }
  void OnUpdate() override;

  Routine InitIndicator();
  void FadeScreen(float alpha, Callback<> then);
  void GoBelow();
  Routine MoveWaterUp();
  void OnTouchDown(const Gesture& gesture);
  void StrokeEnd();
  void Drain();
  Routine SoundSecondPhase();
  Routine FinishSoundSecondPhase();
  void BackToTheLanes();
  Handle<Object> BarContainer() const { return _workProgress->parent()->parent(); }
  void ShowSeaHud(bool shown) const;

  Handle<Object> _miniGame, _inShip, _obstaclesHolder, _workProgress, targetGenerator, ship;
  std::vector<Handle<Object>> seaHud;  ///< Shown with the bar, at sea only.
  Scenes next = Scenes::Scene53;
  bool hidesBanner = true;  ///< While the game is below deck.
  bool worryLoops = false;  ///< The worried sound below deck goes on until the ship is dry.
  Handle<Graphic> _fadeScreen;
  float durationOfTheGame = 60;
  Handle<Image> progress;
  Tween progressTween;
  bool isPause = false, gameIsOver = false;

  std::vector<Tween> _pausedTweens, _unPausedTweens;
  std::vector<Handle<Object>> hiddenByPause;  ///< What the pause took out of sight, and its end brings back.

  Handle<Object> _water, hole, cornerPosition;
  Handle<Animator> _pompa;
  std::vector<Handle<Animator>> _charsAnimators;  ///< The left and right pumpers, then the one with the bags.
  std::vector<Handle<Object>> _bags, bagsPositions;
  Vec3 startPositionBag{};
  int _index = 0;
  bool _playAnimations = true, _moveWaterUp = false, stopWater = false;
  float _time = 0;

  PlayingSound soundSecondPhase;
  RoutineHandle secondPhase;
  Handle<Object> tolbo;
  Handle<Animator> tolboAnim;
};

}  // namespace SeaBattle
