/*
 * Turns holds into rubbing between two events: `canCleaningTexture` opens `canClean` and
 * `paintFinished` shuts it. While it is open, a hold that `clip` accepts changes the coral's
 * texture and moves the particles to the same point.
 */
#include "game/minigames/painting/coral/CleaningGame11.h"

#include "game/minigames/painting/coral/EraserMiniGame11.h"

void CleaningGame11::Describe(Schema<CleaningGame11>& schema) {
  schema.Field("coralParticle", &CleaningGame11::coralParticle);
}

void CleaningGame11::OnEnable() {
  Gestures::Listen(GestureKind::Hold, this, &CleaningGame11::OnTouchDown);
  Gestures::Listen(GestureKind::End, this, &CleaningGame11::OnTouchUp);
  EraserMiniGame11::canCleaningTexture().Add({this, &CleaningGame11::OnCanCleaningTexture});
  PaitingTexture::paintFinished().Add({this, &CleaningGame11::OnPaintFinished});
}

void CleaningGame11::OnDisable() {
  EraserMiniGame11::canCleaningTexture().Remove({this, &CleaningGame11::OnCanCleaningTexture});
  PaitingTexture::paintFinished().Remove({this, &CleaningGame11::OnPaintFinished});
}

void CleaningGame11::OnPaintFinished() {
  // The finger may still be down when the coral is gone, so this keeps its next hold from starting
  // the sound again.
  canClean = false;
  clip.Stop();
}

void CleaningGame11::OnTouchDown(const Gesture& gesture) {
  if (!canClean || !clip.RubAt(gesture.point)) return;
  EraserMiniGame11::Instance()->coral->ChangeTexture(gesture.point);
  coralParticle->object().SetPosition(gesture.point);
  coralParticle->Play();
}

REGISTER_COMPONENT(CleaningGame11);
