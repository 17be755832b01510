/*
 * Fills the lanes by copying hidden patterns at the right edge and moving the copies to the left.
 * Two routines, one for targets and one for ships, wait a random time and hand their patterns to
 * SpawnOne. Both end when they find the game paused, so StartGeneration has to be called again
 * afterwards. Copies that have arrived are destroyed as new targets come.
 */
#include "game/minigames/action/lanes/TargetGenerator.h"

#include "engine/core/Random.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/tween/Motions.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace Lanes {

void TargetGenerator::Describe(Schema<TargetGenerator>& schema) {
  schema.Field("controller", &TargetGenerator::controller)
      .Field("positionGenrate", &TargetGenerator::positionGenrate)
      .Field("target", &TargetGenerator::target)
      .Field("_obstaclesHolder", &TargetGenerator::_obstaclesHolder)
      .Field("wait", &TargetGenerator::wait)
      .Field("waitsBetween", &TargetGenerator::waitsBetween)
      .Field("targetShip", &TargetGenerator::targetShip)
      .Field("shipWait", &TargetGenerator::shipWait)
      .Operation("StartGeneration", &TargetGenerator::StartGeneration);
}

void TargetGenerator::ChangeSortingLayerParticals(Handle<Object> target, SortingLayer layer) {
  for (const auto& emitter : target->AllBeneath<ParticleEmitter>(Inactive::Include)) emitter->sortingLayer = layer;
}

void TargetGenerator::OnStart() {
  _obstacles.clear();
  StartGeneration();
}

// Each call starts new routines and stops none, so the earlier ones must have ended first, or two
// streams would fill the lanes together.
void TargetGenerator::StartGeneration() {
  Run(Spawn());
  if (!targetShip.empty()) Run(SpawnShips());
}

// After a pause at most one more comes: the one that was being waited for, unless a second wait parts two targets,
// in which case a pause during the first wait ends it.
Routine TargetGenerator::Spawn() {
  while (!controller->IsPause()) {
    co_await Seconds(Random::Range(wait.x, wait.y));
    if (waitsBetween > 1 && controller->IsPause()) co_return;
    SpawnOne(target);
    DestroyFinished();
    // The wait at the top of the next pass adds to these: with waitsBetween 2 and the default
    // range, 2.4 to 3.2 seconds part two targets.
    for (int more = 1; more < waitsBetween; ++more) co_await Seconds(Random::Range(wait.x, wait.y));
  }
}

// The first a little after the lanes open, so that the sea is not crowded at once.
Routine TargetGenerator::SpawnShips() {
  co_await Seconds(3);
  while (!controller->IsPause()) {
    co_await Seconds(Random::Range(shipWait.x, shipWait.y));
    if (controller->IsPause()) co_return;
    SpawnOne(targetShip);
  }
}

void TargetGenerator::SpawnOne(const std::vector<Handle<Object>>& patterns) {
  // One index chooses height, scale, speed and layer together, so positionGenrate needs an entry
  // for each lane, in the order of kLanes.
  const int index = Random::Int(0, static_cast<int>(kLanes.size()));
  const Lane& lane = kLanes.at(index);
  const Handle<Object> thing = Random::Pick(patterns)->Clone(_obstaclesHolder);
  thing->SetPosition(Vec3(kStartX, positionGenrate.at(index)->position().y, 0));
  thing->SetLocalAngles(Vec3(0));
  _obstacles.push_back(thing);
  thing->SetActive(true);
  thing->SetLocalScale(Vec3(lane.scale, lane.scale, 1));
  // The way is 35 units long, so the farthest lane moves at about 2.2 units a second and the
  // nearest at 2.5.
  controller->AddTweenToStack(MoveX(thing, kEndX, lane.seconds).Eased(Ease::Linear));
  MyUtilClass::SetSortingLayerToBody(thing, lane.layer);
  ChangeSortingLayerParticals(thing, lane.layer);
}

void TargetGenerator::DestroyFinished() const {
  for (const Handle<Object>& thing : _obstaclesHolder->Children()) {
    // Only a thing whose move has ended stands exactly at kEndX; one still crossing lies to the
    // right of it and is kept.
    if (thing->position().x == kEndX) thing->Destroy();
  }
}

REGISTER_COMPONENT(TargetGenerator);

}  // namespace Lanes
