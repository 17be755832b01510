/*
 * Adds `speed` to the object's rotation at each update, without scaling by elapsed time.
 */
#include "framework/core/EndlessRotation.h"

REGISTER_COMPONENT(EndlessRotation);

void EndlessRotation::OnUpdate() { object().TurnBy(speed); }
