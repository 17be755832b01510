/*
 * Holds the motion of a body between physics steps and changes it on impulses, forces and a switch
 * of kind.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(PhysicsBody);

void PhysicsBody::Describe(Schema<PhysicsBody>& schema) {
  schema.Field("kind", &PhysicsBody::kind_)
      .Field("mass", &PhysicsBody::mass)
      .Field("gravityScale", &PhysicsBody::gravityScale)
      .Field("drag", &PhysicsBody::drag)
      .Field("upright", &PhysicsBody::upright)
      .Field("velocity", &PhysicsBody::velocity)
      .Field("spin", &PhysicsBody::spin)
      .Operation("SetKind", &PhysicsBody::SetKind);
}

void PhysicsBody::OnCreate() {
  // ApplyImpulse divides by the mass, so a body starts out with one above 0.
  if (mass <= 0) {
    Log::Error("the PhysicsBody of {} needs a mass above 0", object().Path());
    mass = 1;
  }
  Service<Roster<PhysicsBody>>().Add(this);
}

void PhysicsBody::SetKind(BodyKind kind) {
  // Setting the same kind again changes nothing, and a body that becomes dynamic keeps its
  // velocity.
  if (std::exchange(kind_, kind) != kind && kind != BodyKind::Dynamic) Halt();
}

void PhysicsBody::Halt() {
  velocity = {};
  spin = 0;
}

void PhysicsBody::ApplyImpulse(Vec2 impulse) {
  // An impulse of 6 on a mass of 2 adds 3 to the velocity.
  if (kind_ == BodyKind::Dynamic) velocity += impulse / mass;
}

void PhysicsBody::ApplyForce(Vec2 force) { ApplyImpulse(force * static_cast<float>(Time::kPhysicsStep)); }
