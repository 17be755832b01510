#pragma once

#include "engine/ui/Control.h"

/// Base of a script that answers clicks on its object, unless a control there is switched off.
class PointerClickBase : public Component, public UiClickReceiver {
 public:
  void OnPointerClick(const UiPointer& pointer) override {
    const auto selectable = object().Get<Control>();
    if (!selectable || selectable->interactable) Click(pointer);
  }

 protected:
  virtual void Click(const UiPointer& eventData) = 0;
};
