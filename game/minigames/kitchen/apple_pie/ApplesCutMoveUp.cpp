/*
 * Each call of MoveUp() sends the object on to the next of `pointsUp`; once they are used up,
 * further calls do nothing.
 */
#include "game/minigames/kitchen/apple_pie/ApplesCutMoveUp.h"

#include "engine/tween/Motions.h"

REGISTER_COMPONENT(ApplesCutMoveUp);

void ApplesCutMoveUp::Describe(Schema<ApplesCutMoveUp>& schema) {
  schema.Field("pointsUp", &ApplesCutMoveUp::pointsUp).Field("timeMoveUp", &ApplesCutMoveUp::timeMoveUp);
}

void ApplesCutMoveUp::MoveUp() {
  if (currentPoint < pointsUp.size()) Move(object(), pointsUp[currentPoint++], timeMoveUp);
}
