#pragma once

#include "engine/ui/Control.h"

/// A control that is clicked. It squashes the moment it is pressed, springs back, and is pale while switched off.
class Pressable : public Control, public UiClickReceiver {
 public:
  static void Describe(Schema<Pressable>& schema);

  /// What a click does; nothing while it is not interactable.
  void Click();

  Vec2 DrawnScale() const override;
  float DrawnAlpha() const override { return interactable ? 1 : 0.5F; }

  /// The share of its height that it loses while held.
  float squash = 0.12F;

 private:
  virtual void OnClick() = 0;

  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer) override;
  void OnPointerClick(const UiPointer& /*pointer*/) override { Click(); }
  void OnDisable() override { held_ = false; }

  bool held_ = false;
  std::optional<double> releasedAt_;
};
