#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Encounter.h"
#include "engine/physics/PhysicsBody.h"

class b2Body;
class b2Fixture;
class b2World;

/// Moves the bodies with Box2D. The components hold the truth: each step copies it in, simulates, and copies the
/// outcome back, so scripts may change anything at any time.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Step();

 private:
  struct Mover {
    Handle<PhysicsBody> component;
    b2Body* body = nullptr;
    Vec2 startPosition;
    float startAngle = 0;
  };
  struct Solid {
    Handle<Collider> collider;
    b2Fixture* fixture = nullptr;
    Outline shape;  ///< In its body's frame.
  };

  void PlaceBodies();
  void ShapeSolids();
  void DropIdleBodies();
  b2Body& CarrierOf(const Collider& collider) const;
  static void Launch(const Mover& mover);
  static void Follow(const Mover& mover);
  void TellBumps();

  std::unique_ptr<b2World> world_;
  b2Body* ground_;  ///< Carries the solid colliders that have no body.
  // By their components' ids, so that every run takes them in the same order.
  std::map<std::uint64_t, Mover> movers_;
  std::map<std::uint64_t, Solid> solids_;
  std::vector<Encounter> bumps_;
};
