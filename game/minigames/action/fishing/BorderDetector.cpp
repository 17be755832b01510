/*
 * Passes contact with an autopilot collider on to the game controller as a StartMoveShipe call,
 * and ignores colliders with other tags.
 */
#include "game/minigames/action/fishing/BorderDetector.h"

#include "game/minigames/action/fishing/TumkaControllMG14.h"

void BorderDetector::Describe(Schema<BorderDetector>& schema) {
  schema.Field("gameController", &BorderDetector::gameController);
}

void BorderDetector::OnOverlap(Collider& other) {
  if (other.tag() == "fishing/Autopilot") gameController->StartMoveShipe();
}

REGISTER_COMPONENT(BorderDetector);
