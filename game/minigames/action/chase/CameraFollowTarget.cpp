/*
 * Moves the camera each frame, at a limited speed, towards a point two units ahead of the target.
 */
#include "game/minigames/action/chase/CameraFollowTarget.h"

#include "engine/core/Time.h"

namespace ChaseRunner {

void CameraFollowTarget::SetIsHorizontal(bool horizontal) {
  isHorizontal = horizontal;
  // The height is taken once, here, so this must be called again after the runner changes decks.
  if (horizontal) yPos = target->position().y + 3.5F;
}

void CameraFollowTarget::OnUpdate() {
  const Vec3 runner = target->position();
  const Vec3 goal(runner.x + direction, isHorizontal ? yPos : runner.y + 3.41F, -10);
  object().SetLocalPosition(MoveTowards(object().position(), goal, (isHorizontal ? 3.75F : 4) * Time::Delta()));
}

REGISTER_COMPONENT(CameraFollowTarget);

}  // namespace ChaseRunner
