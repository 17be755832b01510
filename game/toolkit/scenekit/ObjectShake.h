#pragma once

#include "engine/scene/Object.h"

/// Rocks an object from the start and for ever, like a boat at anchor; it can also bob one.
class ObjectShake : public Component {
 public:
  static void Describe(Schema<ObjectShake>& schema);

  void Shake(Handle<Object> target) const;
  void MoveVectrical(Handle<Object> target) const;

  Handle<Object> shakeObject, moveVerticalObject;

 private:
  void OnStart() override { Shake(shakeObject); }

  float delay = 2;  ///< A quarter of a swing, in seconds.
  float degree = 2;
};
