/*
 * Adds a choice of targets by index to the shared eye routines. The pupils' places at creation are
 * kept, and `RestPupils` puts them back there when the gaze stops.
 */
#include "game/toolkit/scenekit/EyesAdjustedExtended.h"

#include "engine/core/Log.h"

REGISTER_COMPONENT(EyesAdjustedExtended);

void EyesAdjustedExtended::Describe(Schema<EyesAdjustedExtended>& schema) {
  schema.Extends<Eyes>().Field("TargetList", &EyesAdjustedExtended::TargetList);
}

void EyesAdjustedExtended::SetTarget(int index) {
  // A bad index is logged and leaves the present target in place; a running `Follow` sees a new
  // one at its next step.
  if (index < 0 || index >= std::ssize(TargetList)) {
    return Log::Error("The eyes of {} have no target {}", object().Path(), index);
  }
  target = TargetList[index];
}

void EyesAdjustedExtended::OnCreate() {
  if (rightPupil) startRightPupilPosition = rightPupil->localPosition();
  if (leftPupil) startLeftPupilPosition = leftPupil->localPosition();
}

void EyesAdjustedExtended::RestPupils() {
  if (rightPupil) rightPupil->SetLocalPosition(startRightPupilPosition);
  if (leftPupil) leftPupil->SetLocalPosition(startLeftPupilPosition);
}
