#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"

namespace ChaseRunner {

/// Keeps the camera a little ahead of the runner.
class CameraFollowTarget : public Component {
 public:
  enum class MoveDirection { right, left };

  static void Describe(Schema<CameraFollowTarget>& schema) { schema.Field("target", &CameraFollowTarget::target); }

  /// A horizontal camera keeps its height, so that it does not jump with her.
  void SetIsHorizontal(bool horizontal);
  void SetDirection(MoveDirection way) { direction = way == MoveDirection::right ? 2 : -2; }

 private:
  void OnStart() override { SetIsHorizontal(true); }
  void OnUpdate() override;

  Handle<Object> target;
  bool isHorizontal = true;
  float yPos = 0;
  float direction = 2;
};

}  // namespace ChaseRunner
