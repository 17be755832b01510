#pragma once

#include "engine/scene/Object.h"

/// Pupils that slide towards a target, and lids that blink. A face in profile leaves one eye unset.
class Eyes : public Component {
 public:
  static void Describe(Schema<Eyes>& schema);

  void LookAtStart();
  /// Also opens the lids, if it blinks.
  void LookAtStop();
  void SetTarget(Handle<Object> newTarget) { target = newTarget; }

 protected:
  /// What the direction of the gaze is measured from.
  virtual Handle<Object> Reference() const = 0;
  virtual void RestPupils() = 0;

  /// Shifts the pupils from the centres of their eyes, as far as they can go.
  void Look(Vec3 direction);

  Handle<Object> target;
  Handle<Object> rightEye, rightPupil, leftEye, leftPupil;
  Handle<Object> adjustmentPoint;

 private:
  Routine Follow();
  Routine Blink();

  float rightBorderRadius = 0.08F;
  float leftBorderRadius = 0.08F;
  bool canToBlink = true;
  float blinkingInterval = 5;
  Handle<Object> eyesHalfClosed, eyesClosed;
};
