#pragma once

#include "game/minigames/action/lanes/LaneHost.h"
#include "game/minigames/action/lanes/Lanes.h"

namespace Lanes {

/// Sends gold and junk from the right, one at a time into a lane at random, while the game is not paused; and, where
/// it has ship patterns, other ships now and then.
class TargetGenerator : public Component {
 public:
  static void Describe(Schema<TargetGenerator>& schema);

  /// Once a pause has ended the last run, which does not start again by itself.
  void StartGeneration();
  static void ChangeSortingLayerParticals(Handle<Object> target, SortingLayer layer);

 private:
  void OnStart() override;
  Routine Spawn();
  Routine SpawnShips();
  void SpawnOne(const std::vector<Handle<Object>>& patterns);
  /// Those that have crossed the whole way.
  void DestroyFinished() const;

  Handle<LaneHost> controller;
  std::vector<Handle<Object>> positionGenrate;  ///< Only their heights count, farthest lane first.
  std::vector<Handle<Object>> target;           ///< Hidden patterns, copied at each spawn.
  Handle<Object> _obstaclesHolder;
  Vec2 wait{1.2F, 1.6F};                   ///< Seconds of one wait, at least and at most.
  int waitsBetween = 1;                    ///< Waits between two targets, each drawn afresh.
  std::vector<Handle<Object>> targetShip;  ///< Ship patterns; none where no ships sail.
  Vec2 shipWait{4, 7};                     ///< Seconds between two ships.
  std::vector<Handle<Object>> _obstacles;  ///< Every one sent, also those gone since.
};

}  // namespace Lanes
