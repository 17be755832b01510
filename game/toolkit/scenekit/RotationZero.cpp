#include "engine/scene/Object.h"

/// Keeps its object upright whatever its parents do.
class RotationZero : public Component {
  void OnUpdate() override { object().SetAngles(Vec3(0)); }
};

REGISTER_COMPONENT(RotationZero);
