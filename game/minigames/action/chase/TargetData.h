#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"

namespace ChaseRunner {

/// What sets one obstacle apart.
class TargetData : public Component {
 public:
  static void Describe(Schema<TargetData>& schema);

  Vec2 GetAncorPosition() const { return ancorPosition; }
  /// The seconds that it takes to pass.
  float GetMoveSpeedDelay() const { return moveSpeedDelay; }

 private:
  Vec2 ancorPosition;
  float moveSpeedDelay = 6;
};

}  // namespace ChaseRunner
