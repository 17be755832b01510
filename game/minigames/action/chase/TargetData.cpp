/*
 * Names the two obstacle settings for the schema; the default passing time is six seconds.
 */
#include "game/minigames/action/chase/TargetData.h"

namespace ChaseRunner {

void TargetData::Describe(Schema<TargetData>& schema) {
  schema.Field("ancorPosition", &TargetData::ancorPosition).Field("moveSpeedDelay", &TargetData::moveSpeedDelay);
}

REGISTER_COMPONENT(TargetData);

}  // namespace ChaseRunner
