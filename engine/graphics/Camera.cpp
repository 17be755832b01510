/*
 * Converts between the world and the screen, and picks the main camera from a roster that each
 * joins when created. `ToPixels` holds the whole mapping; the other conversions use it or its
 * inverse, so `size` must not be 0.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/graphics/Screen.h"

REGISTER_COMPONENT(Camera);

void Codec<LayerMask>::Read(LayerMask& value, const Data& data, const Scope&) {
  // The default has every bit set, which is what `all` means. A list starts from none: layers 0
  // and 3 give 1 | 8 = 9.
  value = {};
  if (data.isText() && data.text() == "all") return;
  value.bits = 0;
  for (const Data& layer : data.items()) {
    if (layer.integer() < 0 || layer.integer() > 31) layer.Fail("a layer is from 0 to 31");
    value.bits |= LayerMask::Only(layer.integer()).bits;
  }
}

void Camera::Describe(Schema<Camera>& schema) {
  schema
      .CreateOrder(-1000)  // Others ask for the main camera as they are created.
      .Field("size", &Camera::size)
      .Check([](const Camera& camera, const Data& size) {
        // Upside down below 0, and blank at it.
        if (camera.size <= 0) size.Fail("a camera's size is half its view's height, above 0");
      })
      .Field("depth", &Camera::depth)
      .Field("layers", &Camera::layers)
      .Field("background", &Camera::background);
}

void Camera::OnCreate() { Service<Roster<Camera>>().Add(this); }

Handle<Camera> Camera::Main() {
  Handle<Camera> first, tagged;
  Service<Roster<Camera>>().ForEach([&](Camera& camera) {
    if (!camera.enabled() || !camera.object().active()) return;
    if (!first) first = camera;
    if (!tagged && camera.object().tag() == "MainCamera") tagged = camera;
  });
  return tagged ? tagged : first;
}

Affine Camera::ToPixels(Pixels frame) const {
  // Height alone sets the scale: at size 5, a frame 1000 pixels high has 100 to the unit, and a
  // wider one shows more.
  const float pixelsPerUnit = static_cast<float>(frame.y) / (2 * size);
  const Affine zoom{.x = {pixelsPerUnit, 0, 0}, .y = {0, pixelsPerUnit, 0}, .origin = {Vec2(frame) / 2.F, 0}};
  // Read from the right: move the camera to the origin, undo its turn, then scale and centre in
  // the frame.
  return zoom * Affine::Rotation({0, 0, -object().angles().z}) * Affine{.origin = -object().position()};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const { return ToPixels(Screen::Size()).Inverse().Point(point); }
Vec2 Camera::WorldToScreen(Vec2 point) const { return ToPixels(Screen::Size()).Point(point); }
Rect Camera::View() const { return ToPixels(Screen::Size()).Inverse().Bounds({{}, Vec2(Screen::Size())}); }
