#pragma once

#include "engine/ui/Image.h"

/// A ring that fills round while a finger is held on one spot, for as long as the hold must last.
class TouchIndicatorController : public Component {
 public:
  void ShowTouchIndicator(Vec3 position, float duration);
  void ResetTouchIndicator();

 private:
  void OnCreate() override { image = object().Get<Image>(); }
  Routine Fill(float duration);

  Handle<Image> image;
};
