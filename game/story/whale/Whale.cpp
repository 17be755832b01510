#include "engine/physics/Collider.h"
#include "game/story/whale/Scene27.h"

/// Ends `Scene27` a little after the fishing rod has landed on him.
class Whale : public Component, public BumpListener {
  void OnBump(Collider& other) override {
    if (other.object().name() == "fish rod") CallAfter(2, [] { Scene27::Instance()->Finish(); });
  }
};

REGISTER_COMPONENT(Whale);
