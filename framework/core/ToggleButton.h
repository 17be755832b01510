#pragma once

#include "engine/ui/Toggle.h"
#include "framework/core/ControlHandler.h"

/// Base of a script that answers the toggle on its object.
class ToggleButton : public ControlHandler {
 public:
  virtual void OnValueChanged(bool val) = 0;

 protected:
  /// An override calls this.
  void OnCreate() override {
    ControlHandler::OnCreate();
    toggle = object().Get<Toggle>();
    toggle->changed.Add({this, &ToggleButton::OnValueChanged});
  }

  /// A change comes back through `OnValueChanged`.
  void SetToggle(bool param) const { toggle->SetOn(param); }

  Handle<Toggle> toggle;
};
