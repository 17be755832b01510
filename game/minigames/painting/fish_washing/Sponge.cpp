#include "game/minigames/painting/fish_washing/Sponge.h"

#include "engine/core/Log.h"
#include "engine/tween/Motions.h"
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
  object().SetPosition(gesture.point);
  if (!clip.RubAt(gesture.point)) return;
  MiniGame8::Instance()->dirt->ChangeTexture(gesture.point);
  Log::Info("StartChangedTexture:");
}

void Sponge::OnTouchUp(const Gesture& /*gesture*/) {
  glow->SetBool("Held", false);
  suds->Stop();
  clip.Stop();
}

REGISTER_COMPONENT(Sponge);
