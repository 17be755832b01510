/*
 * Converts the banner's pixel size and anchor to world units through the camera and fits the
 * collider to them.
 */
#include "framework/ads/BannerPannelCollider.h"

#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "framework/core/GetScreen.h"

REGISTER_COMPONENT(BannerPannelCollider);

void BannerPannelCollider::Describe(Schema<BannerPannelCollider>& schema) {
  schema.Field("margin", &BannerPannelCollider::margin);
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
  const Handle<Collider> collider = object().Get<Collider>();
  if (!collider) return;
  Vec2 worldSize, pin;
  if (const Handle<Camera> camera = GetScreen::FindCamera()) {
    // Taking away the world position of pixel zero leaves a pure extent, free of where the camera
    // stands.
    worldSize = camera->ScreenToWorld(size) - camera->ScreenToWorld({});
    pin = camera->ScreenToWorld(anchor * Vec2(Screen::Size()));
  }
  // A banner 4 by 1 world units with a margin of 0.2 gives a box of 4.2 by 1.2.
  collider->box = worldSize + worldSize.y * margin;
  // The object sits on the anchor point, so the box is moved back to the banner's middle: an
  // anchor of (0.5, 0) shifts it up by half the height.
  collider->offset = worldSize * (0.5F - anchor);
  object().SetPosition(Vec3(pin, 0));
}
