#pragma once

#include <string>

#include "engine/scene/Object.h"

/// One of those who run off to the left after Tumka, and tell `Scene19` when they are gone.
class Pirate : public Component {
 public:
  static void Describe(Schema<Pirate>& schema);

  /// The trigger "run" also sets him off.
  void SetAnimationState(const std::string& triggerName);

 private:
  Routine RunOff();

  Handle<Object> FinishPosition;
};
