/*
 * Carries the game from the outline to the coral and on to the next scene, with the camera and
 * whale moving between stations. `SetCameraToWorkStation1`, `SecondPhase` and
 * `SetCameraToWorkStation2` are called in that order by the phases themselves. Every spoken line
 * goes through `RepeatingTalk`, which cuts off the one before and keeps the new key in `tmpSound`.
 */
#include "game/minigames/painting/coral/MiniGame11.h"

#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/TumkasCheers.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace {

constexpr const char* kFinishTalk = "FinishTalk";

}  // namespace

void MiniGame11::Describe(Schema<MiniGame11>& schema) {
  schema.Field("tumkaAnimator", &MiniGame11::tumkaAnimator)
      .Field("tapPointer", &MiniGame11::tapPointer)
      .Field("eraser", &MiniGame11::eraser)
      .Field("cleaner", &MiniGame11::cleaner)
      .Field("coralCollider", &MiniGame11::coralCollider)
      .Field("TimeMoveCamera", &MiniGame11::TimeMoveCamera)
      .Field("WorkStation1", &MiniGame11::WorkStation1)
      .Field("WorkStation2", &MiniGame11::WorkStation2)
      .Field("whaleObj", &MiniGame11::whaleObj)
      .Field("whaleTransformTwo", &MiniGame11::whaleTransformTwo);
}

Handle<MiniGame11> MiniGame11::Instance() { return World::Find<MiniGame11>(); }

void MiniGame11::OnStart() {
  whaleTransformStart = whaleObj->position();
  MyUtilClass::SetSortingLayerToBody(tumkaAnimator, SortingLayer::Tumka);
  tapPointer->SetActive(true);
}

void MiniGame11::SetCameraToWorkStation1() {
  CameraTo(WorkStation1);
  Move(whaleObj, whaleTransformTwo, TimeMoveCamera);
}

void MiniGame11::SecondPhase() {
  const float seconds = RepeatingTalk(Voice("tb-72").Polish("tb-140").key());
  // Set after the talk, since `RepeatingTalk` cancels pending calls. For the same reason, any
  // other line spoken in the meantime drops this phrase.
  CallAfter(seconds, {this, &MiniGame11::RepetitionPhrase});
  eraser->SetEnabled(true);
  cleaner->SetEnabled(true);
  coralCollider->SetEnabled(true);
}

void MiniGame11::RepetitionPhrase() { RepeatingTalk(Voice("tb-73").Polish("tb-73_game").key()); }

void MiniGame11::SetCameraToWorkStation2() { Run(Closing()); }

Routine MiniGame11::Closing() {
  Move(whaleObj, whaleTransformStart, TimeMoveCamera);
  co_await CameraTo(WorkStation2);
  // Adds a second of quiet after the praise: a two-second line changes the scene three seconds
  // after the camera arrives.
  co_await Seconds(MyUtilClass::GetSoundLength(RandFinishSound()) + 1);
  SwitchTo(Scenes::Scene41);
}

Tween MiniGame11::CameraTo(Handle<Object> station) const {
  Zoom(Camera::Main(), station->localScale().x, TimeMoveCamera);
  // The zoom takes the same time, so waiting for this move covers both.
  return Move(Camera::Main(), Vec2(station->position()), TimeMoveCamera);
}

float MiniGame11::RepeatingTalk(const std::string& sound) {
  if (!tmpSound.empty()) AudioController::StopSound(tmpSound);
  // Without this, the end of the line just cut off would still fire and stop Tumka's talking in
  // the middle of the new one.
  CancelCalls();
  tmpSound = sound;
  tumkaAnimator->ResetTrigger("exit");
  tumkaAnimator->SetTrigger("talk");
  const float seconds = AudioController::PlayVoice(sound);
  // Named so that `StopTalk` can cancel it alone and leave a waiting `RepetitionPhrase` in place.
  CallAfter(seconds, {this, &MiniGame11::FinishTalk}, kFinishTalk);
  return seconds;
}

std::string MiniGame11::RandSound() {
  RepeatingTalk(RandomEncouragement().key());
  return tmpSound;
}

std::string MiniGame11::RandFinishSound() {
  RepeatingTalk(RandomPraiseForTheWin().key());
  return tmpSound;
}

void MiniGame11::StopTalk() {
  if (tmpSound.empty()) return;
  CancelCall(kFinishTalk);
  AudioController::StopSound(tmpSound);
  FinishTalk();
}

/// Marks an object, and does nothing.
class MiniGame11Behaviour : public Component {};

REGISTER_COMPONENT(MiniGame11);
REGISTER_COMPONENT(MiniGame11Behaviour);
