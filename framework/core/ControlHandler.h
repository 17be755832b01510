#pragma once

#include "engine/ui/UiRect.h"

/// What the scripts of buttons and toggles share: their object animates about its middle, and also during a pause.
class ControlHandler : public Component {
 public:
  static void Describe(Schema<ControlHandler>& schema) { schema.Field("center_pivot", &ControlHandler::center_pivot); }

  bool center_pivot = true;

 protected:
  void OnCreate() override;

  Handle<UiRect> rectTransform;
};
