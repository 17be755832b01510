/*
 * Makes two copies of one template on start, gives both the same name, places them at fixed points
 * and sets their idle animation going.
 */
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"

/// Hoists two flags at the top of the screen.
class flag : public Component {
 private:
  void OnStart() override {
    for (const Vec2& place : {Vec2(-4.16F, 4.59F), Vec2(2.65F, 4.75F)}) {
      const Handle<Object> armature = Resources::FindTemplate("flags_ske").Instantiate();
      armature->SetName("Armature");
      armature->SetPosition(place);
      armature->Get<Animator>()->Play("idle");
    }
  }
};

REGISTER_COMPONENT(flag);
