#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/PressListener.h"
#include "game/minigames/action/lanes/LaneHost.h"

namespace TreasureShip {

/// A ship that sails the lanes with a treasure on board. Frightened, it drops one, which drifts off with the sea.
class Treasure : public Component {
 public:
  static void Describe(Schema<Treasure>& schema);

  /// Once for every fright: a ship frightened twice drops two.
  void GetTreasure();
  static float GetSpeed(Vec2 aPoint, Vec2 bPoint, float speed);

 private:
  void OnStart() override;

  Handle<LaneHost> controller;
  Handle<Object> pointInit, treasure, obstacle;
  float speed = 1.5F;
  Handle<SpriteRenderer> sprite;
  Handle<Animator> animator;
};

/// A dropped treasure, picked up at a touch, and only once.
class CollectTreasure : public Component, public PressListener {
 public:
  static void Describe(Schema<CollectTreasure>& /*schema*/) {}
  static Event<>& onClick();

 private:
  void OnPress(Vec2 point) override;
};

}  // namespace TreasureShip
