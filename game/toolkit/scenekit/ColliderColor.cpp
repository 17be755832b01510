#include "engine/physics/Collider.h"

/// Notes its object's collider and where that stood at the start, as an aid in laying a scene out.
class ColliderColor : public Component {
 public:
  Handle<Collider> thisCollider;
  Vec3 startPosition;

 private:
  void OnStart() override {
    thisCollider = object().Get<Collider>();
    startPosition = object().position();
  }
};

REGISTER_COMPONENT(ColliderColor);
