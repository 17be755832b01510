#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiEvents.h"

/// Leaves the rating dialogue.
class CloseButton : public Component, public UiClickReceiver {
 public:
  static Event<>& OnClose();
  /// The way out when nobody waits for the dialogue.
  static void SwitchToFirstScene();

 private:
  void OnPointerClick(const UiPointer& pointer) override;
};
