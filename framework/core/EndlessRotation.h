#pragma once

#include "engine/scene/Object.h"

/// Turns its object a little in every frame, also while the game is paused.
class EndlessRotation : public Component {
 public:
  static void Describe(Schema<EndlessRotation>& schema) { schema.Field("speed", &EndlessRotation::speed); }

  Vec3 speed{0, 0, 1};  ///< In degrees a frame.

 private:
  void OnUpdate() override;
};
