#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiEvents.h"

/// One star of the row. Pressing it lights it and all to its left.
class StarScript : public Component, public UiPressReceiver {
 public:
  static void Describe(Schema<StarScript>& schema);

  /// Raised with the star's `positive` and its x.
  static Event<bool, float>& OnStarClicked();

  /// Whether choosing it is a good rating.
  bool positive = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const UiPointer& pointer) override;

  void CheckIfActive(bool positive, float x);
  void Light(bool lit) const;
};
