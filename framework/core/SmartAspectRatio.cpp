/*
 * Compares the shape of the screen with the default one when the component is created, and sets
 * the camera's size by the first matching row of `aspects`.
 */
#include "framework/core/SmartAspectRatio.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

REGISTER_COMPONENT(SmartAspectRatio);

void SmartAspectRatio::Aspect::Describe(Schema<Aspect>& schema) {
  schema.Field("x", &Aspect::x).Field("y", &Aspect::y).Field("type", &Aspect::type);
}

void SmartAspectRatio::Describe(Schema<SmartAspectRatio>& schema) {
  schema
      .CreateOrder(-50)  // Before anything measures the view.
      .Field("defaultAspectX", &SmartAspectRatio::defaultAspectX)
      .Field("defaultAspectY", &SmartAspectRatio::defaultAspectY)
      .Field("aspects", &SmartAspectRatio::aspects);
}

// The divisor slides from the default aspect (fraction 0, size unchanged) to the actual one
// (fraction 2, same width). For size 5, a default of 16:9 and a screen of 20:9, fraction 1 divides
// 8.89 by 2.0 and gives 4.44.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - 0.5F * fraction) + aspect);
}

void SmartAspectRatio::OnCreate() {
  const float aspect = Screen::Aspect();
  const float wide = static_cast<float>(defaultAspectX) / static_cast<float>(defaultAspectY);
  const float ratio = aspect > 1 ? aspect : 1 / aspect;
  const float usual = aspect > 1 ? wide : 1 / wide;
  if (std::abs(ratio - usual) < 1e-6F * std::max(ratio, usual)) return;

  // Compared in whole hundredths: a 20:9 screen gives 222, which passes the first default row,
  // 1300 / 6 = 216.
  const long hundredths = std::lrint(ratio * 100);
  const auto row =
      std::ranges::find_if(aspects, [&](const Aspect& a) { return a.y > 0 && hundredths >= a.x * 100 / a.y; });
  if (row != aspects.end() && row->type != 0) {
    Camera& camera = *object().Get<Camera>();
    camera.size = SizeForAspect(camera.size, aspect, row->type, usual);
  }
  Destroy();
}
