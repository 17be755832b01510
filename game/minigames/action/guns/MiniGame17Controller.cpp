/*
 * Leads the gun hunt through a spoken tutorial, free play and an ending. StartHelper moves from
 * step to step by watching catchedGunsCount and the junk piece, then sets canTab and starts the
 * marker and the hints. Guns report through UpdateGunLabelText, which raises the count. Enough
 * guns or the marker's arrival leads to ActionFinish, and Finish then chooses the next scene by
 * the count.
 */
#include "game/minigames/action/guns/MiniGame17Controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/action/guns/GunCatchingController.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

REGISTER_COMPONENT(MiniGame17Controller);

void MiniGame17Controller::Describe(Schema<MiniGame17Controller>& schema) {
  using Self = MiniGame17Controller;
  schema.Field("gunLabelText", &Self::gunLabelText)
      .Field("tolboAnim", &Self::tolboAnim)
      .Field("wundo", &Self::wundo)
      .Field("firstGunHelpe", &Self::firstGunHelpe)
      .Field("secondGunHelpe", &Self::secondGunHelpe)
      .Field("garbageHelpe", &Self::garbageHelpe)
      .Field("scaleAdd", &Self::scaleAdd)
      .Field("indicatorWay", &Self::indicatorWay)
      .Field("gunsController", &Self::gunsController)
      .Field("maxCatcheGunsCount", &Self::maxCatcheGunsCount)
      .Operation("ActionFinish", &Self::ActionFinish);
}

Handle<MiniGame17Controller> MiniGame17Controller::Instance() { return World::Find<MiniGame17Controller>(); }

void MiniGame17Controller::OnCreate() { MyUtilClass::SetSortingLayerToBody(wundo, SortingLayer::DownRacon); }

void MiniGame17Controller::OnStart() {
  randomSound = {Sound("tb-36").Polish("tb-104"), Sound("tb-37").Polish("tb-105"), Sound("tb-38").Polish("tb-106"),
                 Sound("tb-39").Polish("tb-107"), Sound("tb-40").Polish("tb-108")};
  Nardo::IndicatorWay::onFinish().Add({this, &MiniGame17Controller::ActionFinish});
  ShowLabel();
  Run(StartHelper());
}

void MiniGame17Controller::OnDestroy() {
  Nardo::IndicatorWay::onFinish().Remove({this, &MiniGame17Controller::ActionFinish});
}

Routine MiniGame17Controller::StartHelper() {
  co_await Seconds(1);
  co_await Speak(tolboAnim, Sound("tb-98").Polish("tb-166"));
  co_await Speak(tolboAnim, Sound("tb-99").Polish("tb-167"));

  finger = FingerTutorial(Vyx_Tutorials::Tap(firstGunHelpe).SetLoops(-1));
  finger.Play();
  // Any counted gun ends this wait, not just the one the finger points at.
  co_await Until([this] { return catchedGunsCount != 0; });
  finger.Stop();
  co_await Speak(tolboAnim, Sound("tb-100").Polish("tb-168"));
  co_await Speak(tolboAnim, Sound("tb-101").Polish("tb-169"));

  Pulse(garbageHelpe);
  // The piece is hidden at the end of its fade, and that is the sign to go on. Its pulse loops for
  // ever and has to be killed by hand.
  co_await Until([this] { return !garbageHelpe->activeSelf(); });
  Tweens::Of(garbageHelpe).Kill();
  SayAside(Sound("tb-99").Polish("tb-167"));
  // The child may have taken the second gun first.
  for (const Handle<Object>& gun : {firstGunHelpe, secondGunHelpe}) {
    if (!gun->Get<GunCatchingController>()->IsCaught()) Pulse(gun);
  }
  // The count is past 0 by now, so anything but 1 means two or more. If both guns were taken
  // early, this goes on at once.
  co_await Until([this] { return catchedGunsCount != 1; });

  canTab = true;
  indicatorWay->StartMove();
  gunsController->StartHelp();
}

void MiniGame17Controller::Pulse(Handle<Object> thing) {
  Scale(thing, thing->localScale() + Vec3(scaleAdd), 0.5F).Looped(Tween::kForever, LoopKind::ToAndFro);
}

void MiniGame17Controller::SayAside(const Line& line) {
  line.Play();
  // A routine left from the line before would set TalkBool to false at its own end, in the middle
  // of the new line, so it is stopped first.
  TalkCorutine.Stop();
  TalkCorutine = Run(TalkTolbo(line.Length()));
}

Routine MiniGame17Controller::TalkTolbo(float seconds) {
  tolboAnim->SetBool("TalkBool", true);
  co_await Seconds(seconds);
  tolboAnim->SetBool("TalkBool", false);
}

void MiniGame17Controller::UpdateGunLabelText() {
  ++catchedGunsCount;
  ShowLabel();
  // After the first gun StartHelper speaks a line of its own, so the random ones begin with the
  // second.
  if (catchedGunsCount > 1) {
    AudioController::Release(true);
    SayAside(Random::Pick(randomSound));
  }
  if (catchedGunsCount >= kEnough) {
    canTab = false;
    ActionFinish();
  }
}

void MiniGame17Controller::ActionFinish() {
  // The marker's arrival and guns that land after the last one needed can call this while Finish
  // is still waiting; the one under way is left to run alone.
  if (!finishing.running()) finishing = Run(Finish());
}

// Guns still in flight when the last one lands count as well, but the board never shows more than it asked for.
void MiniGame17Controller::ShowLabel() {
  // With 10 asked for, counts of 9, 10 and 11 show as 9/10, 10/10 and 10/10.
  gunLabelText->text = fmt::format("{}/{}", std::min(catchedGunsCount, maxCatcheGunsCount), maxCatcheGunsCount);
}

Routine MiniGame17Controller::Finish() {
  co_await Seconds(1);
  // Read after the second's wait, so a gun that lands just after the time has run out can still
  // tip the result.
  if (catchedGunsCount > kTooFew) {
    co_await Seconds(1);
    SwitchTo(Scenes::Scene73);
    co_return;
  }
  tolboAnim->SetBool("TalkBool", true);
  co_await SayWhole(Sound("tb-100").Polish("tb-168"));
  tolboAnim->SetBool("TalkBool", false);
  co_await Seconds(1);
  SwitchTo(Scenes::mini_game17);
}
