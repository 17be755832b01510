#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiEvents.h"

/// Sits on an image that covers the screen behind a panel, and tells of the clicks that land there.
class CanvasBlocker : public Component, public UiClickReceiver {
 public:
  /// Raised with true when a blocker is enabled, and with false when it is disabled.
  static Event<bool>& OnCanvasLocked();
  static Event<>& OnClick();

 private:
  void OnEnable() override { OnCanvasLocked().Raise(true); }
  void OnDisable() override { OnCanvasLocked().Raise(false); }
  void OnPointerClick(const UiPointer& /*pointer*/) override { OnClick().Raise(); }
};
