/*
 * Moves a pirate between his starting place and his place on the kraken. isAction marks a climb in
 * either direction and isFollow_ that he rides; PirateActivate and PirateDeactiate start the
 * moves, and the end of each tween settles the flags.
 */
#include "game/minigames/action/pumping/PirateController.h"

#include "engine/tween/Motions.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace Torvik {
namespace {

constexpr float kClimbSeconds = 0.25F;

}  // namespace

void PirateController::Describe(Schema<PirateController>& schema) {
  schema.Field("endPosition", &PirateController::endPosition);
}

void PirateController::OnStart() {
  // In front of the kraken, which stands on the ship's own layer.
  MyUtilClass::SetSortingLayerToBody(&object(), SortingLayer::UpRacoon);
  pirateAnimator = object().GetBeneath<Animator>();
  isAction = false;
  startPosition = object().position();
}

void PirateController::OnUpdate() {
  // The place on the kraken shifts as its size changes, so a rider is put back on it each frame.
  if (isFollow_) object().SetPosition(endPosition->position());
}

void PirateController::PirateActivate() {
  if (isAction) return;
  isAction = true;
  Move(&object(), endPosition->position(), kClimbSeconds).Eased(Ease::Linear).OnComplete({this, [this] {
                                                                                            isAction = false;
                                                                                            isFollow_ = true;
                                                                                          }});
}

void PirateController::PirateDeactiate() {
  // Cleared before the move down, or OnUpdate would put him back on endPosition in each frame.
  isFollow_ = false;
  // A climb under way still ends on the kraken.
  if (isAction) return;
  isAction = true;
  Move(&object(), startPosition, kClimbSeconds).Eased(Ease::Linear).OnComplete({this, [this] { isAction = false; }});
}

void PirateController::PirateJump() {
  // A pirate still climbing, or not on the kraken, sits the hop out.
  if (isFollow_ && !isAction) pirateAnimator->SetTrigger("slicing");
}

REGISTER_COMPONENT(PirateController);

}  // namespace Torvik
