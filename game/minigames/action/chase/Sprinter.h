#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/minigames/action/chase/MiniGame5ControllerUpdate.h"

namespace ChaseRunner {

/// What Tumka and her chasers share: a body that runs on the spot, meets things and leaps.
class Sprinter : public Component, public OverlapListener {
 public:
  static void Describe(Schema<Sprinter>& schema) {
    schema.Field("mainScript", &Sprinter::mainScript).Field("jumpPower", &Sprinter::jumpPower);
  }

  Handle<Animator> animator() const { return object().GetBeneath<Animator>(Inactive::Include); }

 protected:
  void OnStart() override { animator()->Play("run"); }

  Handle<PhysicsBody> body() const { return object().Get<PhysicsBody>(); }
  Handle<Collider> collider() const { return object().Get<Collider>(); }
  /// The stride is frozen until the landing.
  void Leap() {
    body()->ApplyImpulse({0, jumpPower});
    animator()->speed = 0;
  }

  Handle<MiniGame5ControllerUpdate> mainScript;

 private:
  /// The shadow stays on the deck during a leap. On the stairs it keeps to the feet.
  void OnLateUpdate() override {
    const Vec3 feet = object().position();
    const float ground = body()->kind() == BodyKind::Kinematic ? feet.y : FloorBeneath(feet.y);
    const Handle<Object> shadow = animator()->object().Find("shadow");
    shadow->SetPosition(Vec3(shadow->position().x, ground, feet.z));
  }

  float jumpPower = 8.5F;
};

}  // namespace ChaseRunner
