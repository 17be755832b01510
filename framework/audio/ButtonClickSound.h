#pragma once

#include "engine/ui/UiEvents.h"

/// Answers a click on its object with the click sound, also in a pause, and a short vibration.
class ButtonClickSound : public Component, public UiClickReceiver {
 public:
  static void Play();

 private:
  void OnPointerClick(const UiPointer& /*pointer*/) override { Play(); }
};
