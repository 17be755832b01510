#pragma once

#include "engine/input/PressListener.h"
#include "engine/ui/UiEvents.h"

/// The testers' way in: six taps on its object within eight seconds, and then the device profile's access code. Without
/// a code there the taps do nothing.
class HiddenInformation : public Component, public UiClickReceiver, public PressListener {
 public:
  static constexpr const char* sceneName = "HiddenInfo";
  static constexpr int required_clicks = 5;

  static void Describe(Schema<HiddenInformation>& schema) { schema.Field("active", &HiddenInformation::active); }

  /// Leaves the current scene, without a transition.
  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);
  /// Loads the scene that was left, without a transition.
  static void ReturnTo(const std::string& scene);

  void OnPointerClick(const UiPointer& pointer) override;
  void OnPress(Vec2 /*point*/) override { CountClick(); }
  void ClearCountClicks() { clicksInRow_ = 0; }

  bool active = true;

 private:
  void CountClick();

  int clicksInRow_ = 0;
};
