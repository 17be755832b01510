#pragma once

#include "engine/scene/Object.h"

/// A dynamic body falls and is pushed about, a kinematic one moves only by its velocity, a static one not at all.
enum class BodyKind { Dynamic, Kinematic, Static };

/// Moves its object in the physics steps, with the solid colliders on and beneath it for a shape. Scripts and tweens
/// may still place the object as they like.
class PhysicsBody : public Component {
 public:
  static void Describe(Schema<PhysicsBody>& schema);

  BodyKind kind() const { return kind_; }
  /// A body that becomes kinematic or static stops.
  void SetKind(BodyKind kind);

  // Only a dynamic body gives way.
  void ApplyImpulse(Vec2 impulse);
  /// For the length of one physics step.
  void ApplyForce(Vec2 force);

  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  bool upright = false;  ///< Bumps do not turn it.
  Vec2 velocity;
  float spin = 0;  ///< Degrees a second, anticlockwise.

 private:
  void OnCreate() override;
  void OnDisable() override { Halt(); }

  void Halt();

  BodyKind kind_ = BodyKind::Dynamic;
};
