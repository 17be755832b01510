#pragma once

#include "engine/ui/UiEvents.h"

/// Base of what the player operates: buttons, sliders and fields.
class Control : public Component, public UiPressReceiver {
 public:
  static void Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable).Field("hitMargin", &Control::hitMargin);
  }

  /// How its canvas draws it and all beneath it just now.
  virtual Vec2 DrawnScale() const { return Vec2(1); }
  virtual float DrawnAlpha() const { return 1; }

  /// When false it does nothing, but still stops the pointer.
  bool interactable = true;
  /// How far beyond its rectangle it can be touched.
  float hitMargin = 0;

 protected:
  void OnPointerDown(const UiPointer& /*pointer*/) override {}
};
