#pragma once

#include "engine/input/Gestures.h"
#include "engine/ui/Image.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// The apples in the sink: each touch scrubs them and fills the bar by a step.
class WashingApples : public PromptingStation {
 public:
  static void Describe(Schema<WashingApples>& schema);

  void Activated();

 private:
  Routine Plot();
  void OnTouchTap(const Gesture& touch);
  Routine Scrub();
  void Finish();

  int countsTabNeeded = 1;
  Handle<Image> sliderWater;
  Handle<Animator> WaterBar1;
  Handle<Animator> appleWashAnimator;
  Handle<Object> waterOff;  ///< Drains away at the end.
  std::string soundFxNamel;

  int countTab = 0;
  bool canTap = true;
};
