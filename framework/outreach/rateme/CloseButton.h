#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiEvents.h"

/// Leaves the rating dialogue.
class CloseButton : public Component, public UiClickReceiver {
 public:
  /// Without a handler, a click leads to the first scene.
  static Event<>& OnClose();

 private:
  void OnPointerClick(const UiPointer& pointer) override;
};
