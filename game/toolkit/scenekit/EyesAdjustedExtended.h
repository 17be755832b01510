#pragma once

#include "game/toolkit/scenekit/Eyes.h"

/// Eyes that wait for `LookAtStart` and choose among several targets. A puppet gets them with
/// `cast/shared/eyes_extended`.
class EyesAdjustedExtended : public Eyes {
 public:
  static void Describe(Schema<EyesAdjustedExtended>& schema);

  using Eyes::SetTarget;
  void SetTarget(int index);

 private:
  void OnCreate() override;

  Handle<Object> Reference() const override { return adjustmentPoint; }
  void RestPupils() override;

  std::vector<Handle<Object>> TargetList;
  // Local, so that the pupils come to rest in a face that has moved on.
  Vec3 startRightPupilPosition, startLeftPupilPosition;
};
