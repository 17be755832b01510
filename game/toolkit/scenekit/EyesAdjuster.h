#pragma once

#include "game/toolkit/scenekit/Eyes.h"

/// Eyes that follow their target from the start. A puppet gets them with `cast/shared/eyes`.
class EyesAdjuster : public Eyes {
 private:
  void OnStart() override { LookAtStart(); }

  Handle<Object> Reference() const override { return adjustmentPoint ? adjustmentPoint : target; }
  void RestPupils() override { Look(Vec3(0)); }
};
