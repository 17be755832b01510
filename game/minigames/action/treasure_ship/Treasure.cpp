/*
 * Drops treasures from frightened ships and lets them be collected. Treasure::GetTreasure clones
 * the template, lets it grow and sink beside the ship, then sends it along the lane with a tween
 * handed to the lane host. CollectTreasure answers the touch and raises one event shared by all
 * treasures, to which GameController22 listens.
 */
#include "game/minigames/action/treasure_ship/Treasure.h"

#include "engine/core/Service.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/lanes/Lanes.h"
#include "game/story/steps/Line.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace TreasureShip {
namespace {

struct Events {
  Event<> collected;
};

// Drawn in front of the ship that drops it.
constexpr int kInFront = 600;

}  // namespace

void Treasure::Describe(Schema<Treasure>& schema) {
  schema.Field("controller", &Treasure::controller)
      .Field("pointInit", &Treasure::pointInit)
      .Field("treasure", &Treasure::treasure)
      .Field("obstacle", &Treasure::obstacle)
      .Field("speed", &Treasure::speed);
}

void Treasure::OnStart() {
  sprite = object().GetBeneath<SpriteRenderer>();
  animator = object().GetBeneath<Animator>();
}

// The result is a time in seconds, not a speed: 12 units at 1.5 units a second take 8. The speed
// must not be zero.
float Treasure::GetSpeed(Vec2 aPoint, Vec2 bPoint, float speed) { return glm::distance(aPoint, bPoint) / speed; }

void Treasure::GetTreasure() {
  // The animator may be missing, but the sprite is needed below for the layer and order, so
  // OnStart must have found one.
  if (animator) animator->SetTrigger("Fright");
  const Handle<Object> dropped = treasure->Clone(obstacle);
  dropped->SetPosition(pointInit->position());
  dropped->SetLocalAngles(Vec3(0));
  const Vec3 size = object().localScale();
  // Shrunk to nothing before it is shown, so it never appears at full size before growing to the
  // ship's own scale within a second.
  dropped->SetLocalScale(Vec3(0, 0, 1));
  dropped->SetActive(true);
  Scale(dropped, Vec3(size.x, size.y, 1), 1);
  MyUtilClass::SetSortingLayerToBody(dropped, sprite->sortingLayer);
  // A ship drawn at order 20 passes 620 here.
  MyUtilClass::ChangeSortingOrderToBody(dropped, sprite->order + kInFront);
  for (const auto& emitter : dropped->AllBeneath<ParticleEmitter>(Inactive::Include)) {
    emitter->sortingLayer = sprite->sortingLayer;
  }
  const Handle<LaneHost> host = controller;
  const float drift = speed;
  MoveY(dropped, dropped->position().y - 1, 1)
      .OnComplete({this, [host, dropped, drift] {
                     // Measured only after the sinking, from where the treasure is by then, so
                     // that it drifts at the ship's `speed`. The linear easing keeps that pace
                     // even.
                     const Vec2 from(dropped->position());
                     const float seconds = GetSpeed(from, {Lanes::kEndX, from.y}, drift);
                     host->AddTweenToStack(MoveX(dropped, Lanes::kEndX, seconds).Eased(Ease::Linear));
                   }});
}

Event<>& CollectTreasure::onClick() { return Service<Events>().collected; }

void CollectTreasure::OnPress(Vec2 /*point*/) {
  // Switched off first, because the treasure stays visible for the half second it shrinks and a
  // second touch would count it again.
  object().Get<Collider>()->SetEnabled(false);
  Sound("coin").Play();
  const Handle<Object> self(object());
  Scale(self, 0, 0.5F).Eased(Ease::Linear).OnComplete({this, [self] { self->SetActive(false); }});
  // Raised at once, without waiting for the shrinking to end.
  onClick().Raise();
}

REGISTER_COMPONENT_AS(Treasure, "mini_game22.Treasure");
REGISTER_COMPONENT_AS(CollectTreasure, "mini_game22.CollectTreasure");

}  // namespace TreasureShip
