#pragma once

#include <vector>

#include "engine/physics/Encounter.h"

/// Finds the colliders that have come to overlap, however they were moved, and tells their listeners.
class Overlaps {
 public:
  void Step();

 private:
  /// A live collider as it stands in one step.
  struct Area {
    int stint;
    Collider* collider;
    bool listens;
    Outline shape;
    Vec2 centre;
    Vec2 move;   ///< Since the last step.
    Rect reach;  ///< Around all of that move.
  };

  void GatherAreas();
  void Compare(const Area& a, const Area& b);

  std::vector<Area> areas_, areasBefore_;  ///< By stint.
  std::vector<Encounter> touching_, touchingBefore_, news_;
};
