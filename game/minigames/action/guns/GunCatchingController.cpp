/*
 * Turns the first accepted tap on a gun into a find: the gun is reported to its parent, drawn at
 * order 15, flown to the target in one second and then hidden. The tally in MiniGame17Controller
 * goes up by one for it, at the tap or at the landing, as isHelp decides.
 */
#include "game/minigames/action/guns/GunCatchingController.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/guns/MiniGame17Controller.h"

REGISTER_COMPONENT(GunCatchingController);

namespace {

constexpr float kFlightSeconds = 1;
constexpr int kFlyingOrder = 15;

}  // namespace

void GunCatchingController::Describe(Schema<GunCatchingController>& schema) {
  schema.Field("isHelp", &GunCatchingController::isHelp);
}

void GunCatchingController::OnCreate() { parentController = object().parent()->Get<GunsParentCatchingController>(); }

void GunCatchingController::OnPress(Vec2 /*point*/) {
  const Handle<MiniGame17Controller> game = MiniGame17Controller::Instance();
  // A gun with isHelp may be taken whatever the game says, and the others wait for GetCanTap. A
  // refused tap leaves isCatched unset, so the gun can still be taken later.
  if (isCatched || !(isHelp || game->GetCanTap())) return;
  isCatched = true;
  parentController->FoundGun(object());
  object().Get<SpriteRenderer>()->order = kFlyingOrder;
  if (isHelp) game->UpdateGunLabelText();
  Sound("find_object").Play();
  Fly();
}

void GunCatchingController::Fly() {
  Move(object(), parentController->Target(), kFlightSeconds).OnComplete({this, [this] {
                                                                           if (!isHelp)
                                                                             MiniGame17Controller::Instance()
                                                                                 ->UpdateGunLabelText();
                                                                           object().SetActive(false);
                                                                         }});
}
