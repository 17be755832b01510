// Small components for trying things out in a scene. The game's own scenes use none of them.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/tween/Motions.h"

class NewBehaviourScript : public Component {
 private:
  void OnStart() override { Run(waite()); }

  static Routine waite() { co_await Seconds(10); }
};

/// Drags a body off to the left.
class TestMove : public Component {
 public:
  static void Describe(Schema<TestMove>& schema) { schema.Field("rg", &TestMove::rg); }

 private:
  void OnStart() override {
    Log::Info("{}", Time::kPhysicsStep);
    MoveX(rg, -20, 15);
  }

  Handle<PhysicsBody> rg;
};

REGISTER_COMPONENT(NewBehaviourScript);
REGISTER_COMPONENT(TestMove);
