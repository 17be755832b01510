#pragma once

#include "engine/ui/Button.h"
#include "framework/core/ControlHandler.h"

/// Base of a script that answers the button on its object.
class ButtonClickHandler : public ControlHandler {
 public:
  virtual void OnButtonClick() = 0;

 protected:
  /// An override calls this.
  void OnCreate() override {
    ControlHandler::OnCreate();
    button = object().Get<Button>();
    button->clicked.Add({this, &ButtonClickHandler::OnButtonClick});
  }

  Handle<Button> button;
};
