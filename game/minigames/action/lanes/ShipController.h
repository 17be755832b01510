#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/action/lanes/LaneHost.h"
#include "game/story/steps/Line.h"

namespace Lanes {

/// Tumka's ship in the lanes. It changes lane at a swipe, or in the easy game at a touch above or below it; it takes
/// the gold that it meets, and the third piece of junk to hit it asks the game for a pause. Where treasures are what
/// count, the gold that it meets only sinks, and the heap grows with the treasures that the child picks up.
class ShipController : public Component, public OverlapListener {
 public:
  static void Describe(Schema<ShipController>& schema);
  static Handle<ShipController> Instance();

  void SetFullHelth();
  /// One treasure picked up.
  void TakeTreasure();
  /// To the scale of the lane that it is in.
  void ScaleNewShip();

  int Position() const { return nowPositionShip; }
  int Gold() const { return countGold; }
  int Hits() const { return healthCounter; }
  bool IsEasy() const { return isEasy; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnOverlap(Collider& other) override;

  void Tap(const Gesture& gesture);
  void Swipe(const Gesture& gesture);
  /// To that lane, if there is one.
  void MoveTo(int position);
  void Steered(bool upward);
  Routine ScaleShip(bool upward);
  void SetLayer() const;

  void TakeGold(Handle<Object> gold);
  void Fail();
  void UpGold();
  void RandomPhraseAfterGold();
  Routine TalkPhrase(float seconds);

  Handle<LaneHost> controller;
  std::vector<Handle<Object>> movePosition;  ///< From the nearest lane up.
  std::vector<float> scales{1, 0.9F, 0.8F};  ///< The ship's, in each of those.
  Handle<Object> mainCamera;
  std::vector<Handle<Object>> health;
  Handle<Animator> flag;
  Handle<ParticleEmitter> dust;
  Handle<Object> goldInShip;
  std::vector<float> goldHeights;  ///< Of the heap, after the first, third and fifth gold.
  bool treasures = false;
  Handle<Animator> tolbo;
  float delta = 0.75F;

  int healthCounter = 0;
  int nowPositionShip = 1;
  bool isEasy = true;
  bool _callOne = false;
  std::vector<Line> randomSound;
  float timeLastSound = 0;
  int countGold = 0;
  RoutineHandle moveShip, talkCoroutine;
};

}  // namespace Lanes
