// The scripts of the scenes Stowing, Tumbling and Scrubbing in tests/content/scenes.

#include "engine/device/Store.h"
#include "engine/effects/EraseMask.h"
#include "engine/effects/PixelTexture.h"
#include "engine/effects/Polyline.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/input/PressListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

namespace {

/// Stores what happens to it, where a test can read it from the saved settings.
class StowedCrate : public Component, public PressListener, public OverlapListener {
 public:
  static void Describe(Schema<StowedCrate>& schema) {
    schema.Field("tether", &StowedCrate::tether_).Operation("Ring", &StowedCrate::Ring);
  }

 private:
  void OnStart() override {
    // The centre of the collider as the scene starts; it stays the fixed end of the tether,
    // however far the crate is dragged.
    home_ = object().Get<Collider>()->Bounds().centre();
    Gestures::Listen(GestureKind::Start, this, [](Gesture&) { Count("touches"); });
  }
  void OnUpdate() override {
    // Compared first, so that the setting is written on a change of width and not on every frame.
    if (Store::GetInt("width") != Screen::Size().x) Store::Set("width", Screen::Size().x);
  }

  // Keeps the offset from the finger to the crate, so that the crate does not jump when dragged.
  // Held at (2, 1) while it stands at (3, 1), the grip is (1, 0), and a drag to (5, 1) puts it at
  // (6, 1).
  void OnPress(Vec2 point) override { grip_ = Vec2(object().position()) - point; }
  void OnDrag(Vec2 point) override {
    object().SetPosition(point + grip_);
    tether_->points = {home_, point};
  }
  void OnOverlap(Collider& other) override {
    if (other.tag() == "goal") Count("stowed");
  }
  void Ring() { Count("rings"); }

  static void Count(const std::string& key) { Store::Set(key, Store::GetInt(key) + 1); }

  Handle<Polyline> tether_;
  Vec2 home_, grip_;
};
REGISTER_COMPONENT(StowedCrate);

class Kickable : public Component, public PressListener {
  void OnClick() override { object().Get<PhysicsBody>()->ApplyImpulse({0, 6}); }
};
REGISTER_COMPONENT(Kickable);

// Erases a mask and paints a texture at the same touched point. Each has pixels of its own, so the
// point is converted once for each.
class Scrubber : public Component {
 public:
  static void Describe(Schema<Scrubber>& schema) {
    schema.Field("mask", &Scrubber::mask_).Field("painted", &Scrubber::painted_);
  }

 private:
  void OnStart() override { Gestures::Listen(GestureKind::Hold, this, &Scrubber::Scrub); }

  void Scrub(const Gesture& gesture) {
    mask_->Erase(mask_->PixelAt(gesture.point), Vec2(24));
    const auto texture = PixelTexture::Of(*painted_);
    const Pixels at(texture->PixelAt(*painted_, gesture.point));
    // The stroke starts and ends at one pixel, which makes it a dab. Alpha is kept, so clear parts
    // of the picture stay clear.
    texture->Stroke(at, at, 15, [](Rgba& pixel) { pixel = {255, 0, 0, pixel.a}; });
  }

  Handle<EraseMask> mask_;
  Handle<SpriteRenderer> painted_;
};
REGISTER_COMPONENT(Scrubber);

}  // namespace
