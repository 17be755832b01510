/*
 * Moves the whale for the scene and ties his steps to Tumka's. The direction of a swim decides
 * what follows it: to the right he comes to rest and turns, otherwise he goes on to Talk. Talk
 * waits for Tumka's glow before it ends the scene.
 */
#include "game/story/whale/WhaleController.h"

#include "game/story/whale/Scene41.h"
#include "game/story/whale/Voyage.h"

REGISTER_COMPONENT(WhaleController);

void WhaleController::Describe(Schema<WhaleController>& schema) {
  schema.Field("Speed", &WhaleController::Speed).Field("MagicFountain", &WhaleController::MagicFountain);
}

void WhaleController::OnStart() {
  animator_ = object().Get<Animator>();
  animator_->Play("kit_swim", {.loop = true});
  animator_->completed.Add({this, &WhaleController::OnCompleted});
}

void WhaleController::OnCompleted(std::string_view state) {
  if (state == "kit_fontan") animator_->Play("kit_prof_idel", {.loop = true});
}

void WhaleController::OnOverlap(Collider& other) {
  if (other.object().name() != "Jump Point") return;
  // Switched off at once, so that touching the area again does not start a second jump.
  other.SetEnabled(false);
  Scene41::Instance()->Tumka->StartCurrentRoutine(TumkaController::Movement::Jump);
}

Routine WhaleController::MoveWhale(float targetX) {
  if (targetX > object().position().x) {
    co_await SwimTo(object(), targetX, Speed);
    object().MoveBy({0, -1.5F});
    TurnAbout(object());
    MyUtilClass::SetSkeletonSortingLayer(object(), SortingLayer::Tumka);
  } else {
    MyUtilClass::SetSortingLayerToBody(object(), SortingLayer::Tumka);
    co_await SwimTo(object(), targetX, Speed);
    // Run separately, so that MoveWhale is over when the swim is, not when the speech is.
    Run(Talk());
  }
}

Routine WhaleController::Talk() {
  const Handle<Scene41> scene = Scene41::Instance();
  co_await WhaleSays(animator_, Sound("md-16").Polish("md-17"));
  animator_->Play("kit_fontan", {.loop = false});
  MagicFountain->SetActive(true);
  scene->TurnWaterSoundOn();
  co_await Seconds(2);
  // This only starts the fade, which goes on during the glow.
  scene->TurnWaterSoundOff();
  co_await scene->Tumka->Glow();
  scene->Finish();
}
