/*
 * Drags the sponge after the finger and rubs MiniGame8's dirt wherever its centre goes. Activeted
 * must run first, since it registers the touch handlers and stores the place that MoveStart glides
 * back to. While a touch holds, its point is clamped to the view and the sponge moves there, but
 * the texture changes only when RubAt returns true for that spot.
 */
#include "game/minigames/painting/fish_washing/Sponge.h"

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Motions.h"
#include "engine/ui/UiEvents.h"
#include "game/minigames/painting/fish_washing/MiniGame8.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

void Sponge::Describe(Schema<Sponge>& schema) {
  schema.Field("timeMove", &Sponge::timeMove).Field("glow", &Sponge::glow).Field("suds", &Sponge::suds);
}

void Sponge::Activeted() {
  startPosition = object().position();
  Gestures::Listen(GestureKind::Start, this, &Sponge::OnTouchStart);
  Gestures::Listen(GestureKind::Hold, this, &Sponge::OnTouchDown);
  Gestures::Listen(GestureKind::End, this, &Sponge::OnTouchUp);
}

void Sponge::MoveStart() { Move(object(), startPosition, timeMove); }

void Sponge::OnTouchStart(const Gesture& gesture) {
  if (!gesture.IsOn(object())) return;
  MyUtilClass::SetSortingLayerToBody(object(), SortingLayer::Tumka);
  glow->SetBool("Held", true);
  suds->Play();
}

void Sponge::OnTouchDown(const Gesture& gesture) {
  if (!gesture.IsOn(object())) return;
  const Vec2 centre = KeptInView(gesture.point);
  object().SetPosition(centre);
  if (!clip.RubAt(centre)) return;
  MiniGame8::Instance()->dirt->ChangeTexture(centre);
  Log::Info("StartChangedTexture:");
}

Vec2 Sponge::KeptInView(Vec2 point) const {
  const Rect view = Camera::Main()->View();
  const Vec2 reach = object().Get<Collider>()->Bounds().size() / 2.F;
  // Half the sponge's size is kept free at each edge: with a view from -8 to 8 and a sponge 2
  // wide, the centre stays between -7 and 7.
  return glm::clamp(point, view.min + reach, view.max - reach);
}

void Sponge::OnTouchUp(const Gesture& /*gesture*/) {
  glow->SetBool("Held", false);
  suds->Stop();
  clip.Stop();
  // Left under a button, it could not be taken up again.
  if (UiEvents::Covers(Camera::Main()->WorldToScreen(Vec2(object().position())))) MoveStart();
}

REGISTER_COMPONENT(Sponge);
