#pragma once

#include <string>

#include "engine/scene/Object.h"

/// Takes the events of the heroine's walk: her footsteps, and the moments in which she stands still.
class TumkaWalk : public Component {
 public:
  static void Describe(Schema<TumkaWalk>& schema);

  void Step();
  void StartWalk() { stop = false; }
  void StopWalk() { stop = true; }

  std::string soundFxStep;
  bool stop = false;
};
