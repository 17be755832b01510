#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Drawable.h"
#include "engine/routine/Routine.h"

namespace FrightenPirates {

class MiniGame23;
class MoneyController;
class WalkPirateController;

/// A pirate that walks past the group, the ground carrying him along, until he leaves at the left.
class PirateWalk : public Component {
 public:
  static void Describe(Schema<PirateWalk>& schema);

  void StartWalk();
  /// Frightened: he shrieks, and a moment later flees to the left.
  Routine Afraid();
  void GoAway();
  void FinishWalk() { object().SetActive(false); }
  bool Walking() const { return active; }
  bool FacingLeft() const { return isLeft; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void FaceLeft();
  void Flee();

  Handle<Object> FinishPoint;
  float speedLeft = 2, speedRight = 1;
  bool isLeft = true;
  Handle<Animator> animator;
  Vec3 startScale{1};
  Handle<WalkPirateController> controller;
  bool active = false;
};

/// Sends the pirates past the group one after another, on the row behind it or the row in front, and frightens those
/// within reach of Tumka's boo.
class WalkPirateController : public Component {
 public:
  static void Describe(Schema<WalkPirateController>& schema);

  void Frightens();
  /// With `stop`, every pirate about leaves.
  void SetStop(bool stop);
  void StopActive() { active = false; }
  /// Whether the world stands still for a boo.
  bool GetStop();

 private:
  void OnStart() override { Run(Spawn()); }
  Routine Spawn();
  bool InReach(const Handle<Object>& pirate) const;

  Handle<MiniGame23> controller;
  bool active = true;
  std::vector<Handle<Object>> pirates;  ///< Used again once they have left.
  Handle<Object> topSpawnPoint, bottomSpawnPoint;
  float timeBetweenSpawn = 3;
  int addedValueToOrder = 0;
  SortingLayer sortingName = SortingLayer::Default;
  Handle<ParticleEmitter> tolbo;  ///< Its radius is the reach of the boo.
  Handle<MoneyController> moneyController;
  bool isStop = false;
};

}  // namespace FrightenPirates
