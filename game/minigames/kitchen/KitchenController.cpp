/*
 * Times Mary's talk and the steps that follow it in a kitchen game. Most lines pass through
 * RepeatingTalk, which cancels all pending calls before it speaks, so whatever comes next has to
 * be scheduled after the talk has begun. The camera moves are separate and return a tween to the
 * caller.
 */
#include "game/minigames/kitchen/KitchenController.h"

#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"

namespace {

// A name of its own lets StopTalk cancel this call and leave a scheduled next stage in place.
constexpr const char* kFinishTalk = "FinishTalk";

std::string RandomPraise() { return MarySays(Random::Int(28, 33)).key(); }

}  // namespace

std::pair<std::string, std::string> MarysKeys(int number) {
  return {"am-" + std::to_string(number), "am-" + std::to_string(number + 13)};
}

Line MarySays(int number) {
  const auto [key, polishKey] = MarysKeys(number);
  return Voice(key).Polish(polishKey);
}

// Written out, as its first key has no number from which MarysKeys could work.
Line MarysLaugh() { return Sound("am-laugh").Polish("am-13"); }

float LenthAnimation(Handle<Animator> animator) { return animator->Current().length; }

void KitchenController::Describe(Schema<KitchenController>& schema) {
  schema.Field("mama_racoon", &KitchenController::mama_racoon)
      .Field("mainCamera", &KitchenController::mainCamera)
      .Optional()
      .Field("timeMoveCamera", &KitchenController::timeMoveCamera)
      .Operation("NextStage", &KitchenController::NextStage)
      .Operation("NextProduct", &KitchenController::NextProduct);
}

Handle<KitchenController> KitchenController::instance() { return World::Find<KitchenController>(); }

float KitchenController::RepeatingTalk(const std::string& sound) {
  AudioController::StopSound(tmpSound);
  CancelCalls();
  // An "exit" still pending from the line before could end the new talk at once.
  mama_racoon->ResetTrigger("exit");
  mama_racoon->SetTrigger("talk");
  const float seconds = AudioController::PlayVoice(sound);
  tmpSound = sound;
  CallAfter(seconds, {this, &KitchenController::FinishTalk}, kFinishTalk);
  return seconds;
}

void KitchenController::RepeatingTalkAndNextStage(const std::string& sound) {
  TalkThen(Voice(sound), {this, &KitchenController::NextStage});
}

std::string KitchenController::RandFinishSound() {
  std::string praise = RandomPraise();
  RepeatingTalk(praise);
  return praise;
}

void KitchenController::RandFinishSoundAndNextStage() { RepeatingTalkAndNextStage(RandomPraise()); }

void KitchenController::StopTalk() {
  CancelCall(kFinishTalk);
  AudioController::StopSound(tmpSound);
  FinishTalk();
}

void KitchenController::NextProduct() {
  RandFinishSound();
  // The two seconds run from the start of the praise, not from its end.
  CallAfter(2, {this, &KitchenController::NextStage});
}

void KitchenController::TalkThen(const Line& line, Callback<> next, float extra) {
  Talk(line);
  // A line of 3 seconds with an extra of 0.5 goes on after 3.5.
  CallAfter(line.Length() + extra, std::move(next));
}

// This does not go through RepeatingTalk, so it cancels no pending calls and leaves tmpSound as it
// was. A line of 4 seconds, a laugh of 1.5 and an extra of 0.5 bring `next` after 6.
void KitchenController::OpenWithLaugh(const Line& line, Callback<> next, float extra) {
  mama_racoon->ResetTrigger("exit");
  mama_racoon->SetTrigger("talk");
  line.Play();
  Run(LaughAfter(line, mama_racoon, MarysLaugh()));
  const auto goOn = [this, next = std::move(next)] {
    mama_racoon->speed = 1;
    next();
  };
  CallAfter(line.Length() + MarysLaugh().Length() + extra, {this, goOn});
}

Tween KitchenController::CameraTo(Handle<Object> workstation) const {
  return CameraTo(Vec2(workstation->position()), workstation->localScale().x);
}

Tween KitchenController::CameraTo(const Place& place, float size) const {
  const Handle<Camera> camera = mainCamera ? mainCamera : Camera::Main();
  // Zoom and move start together and last equally long, so waiting for the returned move covers
  // both.
  Zoom(camera, size, timeMoveCamera);
  return Move(camera, place, timeMoveCamera);
}
