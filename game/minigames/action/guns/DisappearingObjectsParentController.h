#pragma once

#include "engine/scene/Object.h"

/// The parent of the junk in the heap, which sees each tapped piece off.
class DisappearingObjectsParentController : public Component {
 public:
  /// A sound and a swell, twice over, then it fades away and is hidden.
  void DeactivateChild(Handle<Object> child, float scalePulseDuration, float disappearingDelay, float scaleMultiplier);
};
