/*
 * Runs Tumka's jump and her pacing under one routine name, so that starting either stops the
 * other. The jump goes over into the walk by itself; beside the walk, EndMovement speaks her line,
 * then clears walking_ and sends the whale on.
 */
#include "game/story/whale/TumkaController.h"

#include "game/story/whale/Scene41.h"
#include "game/story/whale/Voyage.h"

namespace {

constexpr const char* kMovement = "movement";

Handle<Animator> CameraAnimator() { return Camera::Main()->object().Get<Animator>(); }

}  // namespace

REGISTER_COMPONENT(TumkaController);

void TumkaController::Describe(Schema<TumkaController>& schema) {
  schema.Field("MagicGlow", &TumkaController::MagicGlow)
      .Field("JumpTo", &TumkaController::JumpTo)
      .Field("FinishPosition", &TumkaController::FinishPosition)
      .Field("WalkingSideDelay", &TumkaController::WalkingSideDelay)
      .Field("Ship", &TumkaController::Ship);
}

void TumkaController::StartCurrentRoutine(Movement movement) {
  // JumpToShip itself runs under this name and calls here as its last step, so nothing may be
  // added after that call.
  StopRoutine(kMovement);
  walking_ = movement == Movement::Walk;
  if (walking_) {
    CameraAnimator()->SetEnabled(true);
    // Run without the name, so that stopping a movement does not cut off her line.
    Run(EndMovement());
  }
  Run(walking_ ? Move() : JumpToShip(), kMovement);
}

Seconds TumkaController::Glow() {
  MagicGlow->SetActive(true);
  return Seconds(animator_->ClipLength("halo"));
}

Routine TumkaController::JumpToShip() {
  MyUtilClass::SetSortingLayerToBody(object(), SortingLayer::Default);
  object().SetParent(Ship);
  co_await NextFrame();
  co_await Jump(object(), JumpTo, 1.2F, 1, 2);
  animator_->SetTrigger("walkTalk");
  StartCurrentRoutine(Movement::Walk);
}

Routine TumkaController::Move() {
  // Read after the jump, so home is where she landed.
  const float landedX = object().position().x;
  while (walking_) {
    co_await PaceOnce(object(), FinishPosition->position().x, landedX, WalkingSideDelay,
                      {this, &TumkaController::OnTurn});
  }
  animator_->SetTrigger("exit");
}

void TumkaController::OnTurn() {
  if (!walking_) animator_->SetTrigger("walk");
}

Routine TumkaController::EndMovement() {
  co_await SayWhole(Sound("tb-32"));
  // Move still finishes its round, and the whale sets off without waiting for that.
  walking_ = false;
  CameraAnimator()->SetTrigger("to_start");
  Scene41::Instance()->EnterPoint();
}
