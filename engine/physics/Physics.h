#pragma once

#include "engine/physics/Collider.h"

/// Finds the live colliders at a point of the world, as they stand at this very moment.
class Physics {
 public:
  static constexpr float kGravity = 9.81F;

  /// The nearest in z and, of those, the one whose picture is drawn on top.
  static Handle<Collider> At(Vec2 point, LayerMask layers = {});
  /// All of them, in that order.
  static std::vector<Handle<Collider>> AllAt(Vec2 point, LayerMask layers = {});

 private:
  friend class Engine;

  static void Step();
};
