/*
 * Swaps the rectangle that Alignment works with, and leaves the placing itself to the base class.
 * A component does so by overriding View, while the static CalculatePosition serves callers that
 * have no component and takes the choice as an argument.
 */
#pragma once

#include "framework/core/Alignment.h"

/// An alignment that keeps clear of notches. `CalculateOffsetForPosition` still measures against the whole view.
class SafeAreaAlignment : public Alignment {
 public:
  static void Describe(Schema<SafeAreaAlignment>& schema) {
    schema.Extends<Alignment>().Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea);
  }

  static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                float xOffset, float yOffset, bool relativeSafeArea) {
    return Alignment::CalculatePosition(current, View(mainCamera, relativeSafeArea), horizontal, vertical,
                                        {xOffset, yOffset});
  }

  bool relativeSafeArea = true;

 private:
  static Rect View(const Camera& camera, bool safe);
  // Passes the component's own setting to the static overload.
  Rect View(const Camera& camera) const override { return View(camera, relativeSafeArea); }
};
