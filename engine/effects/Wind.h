#pragma once

#include "engine/scene/Object.h"

/// Blows on the particles of every emitter that has a `windShare`.
class Wind : public Component {
 public:
  static void Describe(Schema<Wind>& schema);

  /// What all live winds together add to a particle's velocity in a second.
  static Vec2 Total();

  float strength = 0;
  float direction = 0;  ///< In degrees: 0 blows to the right.

 private:
  void OnCreate() override;
};
