#pragma once

#include "engine/input/Gestures.h"

/// Peels apples where the finger rubs. A patch of skin ("appleTap1") turns into its first child, a loose curl
/// ("appleTap2"), and that falls into the pail.
class ApplePart : public Component {
 public:
  static void Describe(Schema<ApplePart>& schema) { schema.Field("soundFx", &ApplePart::soundFx); }

  void Activeted();

 private:
  void TouchDown(const Gesture& gesture);
  Routine Drop(Handle<Object> curl);

  std::string soundFx;
  double time = 0;  ///< Of the last peeling.
};
