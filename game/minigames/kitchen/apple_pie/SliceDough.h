#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// The dough on the board. A tap, or in hard mode a swipe, cuts it in two; then the rolling takes over.
class SliceDough : public PromptingStation {
 public:
  static void Describe(Schema<SliceDough>& schema);

  void Active(bool easy);

 private:
  void OnGesture(const Gesture& gesture);
  Routine Slice();

  Handle<Animator> doughSliceAnim;
  Handle<Object> rollingPin, rollingPinPositionToStart, doughAndRollingPin;
  Handle<SpriteRenderer> doughPart;
  Handle<Collider> cuttingBoardOff;
};
