/*
 * Leads the player through two sails and uncovers the remaining ones itself. Walk moves the
 * camera, opens a cover and presents it; FinishPainting, reached from the cover's fade or the
 * paintFinished event, starts AfterPainting, which raises `flag` and either goes back to Walk or
 * closes the scene. These routines can overlap, and `phase` keeps them in step: it says whether a
 * clean cover counts now, later or not at all. `flag` indexes the per-sail lists, so work on the
 * old sail has to be done before it goes up.
 */
#include "game/minigames/painting/sails/MiniGame1.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "game/minigames/painting/sails/DrawLines.h"
#include "game/minigames/painting/shared/MaskCamera.h"
#include "game/minigames/painting/shared/PaitingTexture.h"
#include "game/story/opening/Level.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace {

constexpr std::size_t kFlagsToPaint = 2;
constexpr float kBreath = 0.02F;
constexpr float kRevealSeconds = 0.3F;

void StartTalking(Handle<Animator> speaker) {
  // Clears an `exit` left over from the line before, which could otherwise end this talk.
  speaker->ResetTrigger("exit");
  speaker->SetTrigger("talk");
}

}  // namespace

struct MiniGame1::Lines {
  Line introduction, request, admiration, onToTheNext, closing;
  std::vector<Line> praise;
};

// Both sets are built once, on the first call, and shared from then on, so the reference stays
// valid after the call.
const MiniGame1::Lines& MiniGame1::lines() const {
  static const Lines kTumka{
      .introduction = Voice("tb-34").Polish("tb-102"),
      .request = Voice("tb-35").Polish("tb-103"),
      .admiration = Voice("tb-41").Polish("tb-109"),
      .onToTheNext = Voice("tb-42").Polish("tb-110"),
      .closing = Voice("tb-43").Polish("tb-111"),
      .praise = {Voice("tb-36").Polish("tb-104"), Voice("tb-37").Polish("tb-105"), Voice("tb-38").Polish("tb-106"),
                 Voice("tb-39").Polish("tb-107"), Voice("tb-40").Polish("tb-108")}};
  static const Lines kMary{
      .introduction = Voice("am-119").Polish("am-132"),
      .request = Voice("am-120").Polish("am-133"),
      .admiration = Voice("am-126").Polish("am-139"),
      .onToTheNext = Voice("am-127").Polish("am-140"),
      .closing = Voice("am-128").Polish("am-141"),
      .praise = {Voice("am-121").Polish("am-134"), Voice("am-122").Polish("am-135"), Voice("am-123").Polish("am-136"),
                 Voice("am-124").Polish("am-137"), Voice("am-125").Polish("am-138")}};
  return miniGame6 ? kMary : kTumka;
}

void MiniGame1::Describe(Schema<MiniGame1>& schema) {
  schema.Field("_fingerHelp", &MiniGame1::_fingerHelp)
      .Field("backlight", &MiniGame1::backlight)
      .Field("bucketOfPaint", &MiniGame1::bucketOfPaint)
      .Field("flags", &MiniGame1::flags)
      .Field("cameraAnimator", &MiniGame1::cameraAnimator)
      .Field("shipAnim", &MiniGame1::shipAnim)
      .Field("tumka_stairsAnimator", &MiniGame1::tumka_stairsAnimator)
      .Field("tumkaAnimator", &MiniGame1::tumkaAnimator)
      .Field("tumkaFinishAnimator", &MiniGame1::tumkaFinishAnimator)
      .Field("positionStairsAndTumka", &MiniGame1::positionStairsAndTumka)
      .Field("finishPositionTumkaAndStairs", &MiniGame1::finishPositionTumkaAndStairs)
      .Field("finishPositionTumka", &MiniGame1::finishPositionTumka)
      .Field("timeMoveTumka", &MiniGame1::timeMoveTumka)
      .Field("Tumka_and_stairs", &MiniGame1::Tumka_and_stairs)
      .Field("_topObject", &MiniGame1::_topObject)
      .Field("miniGame6", &MiniGame1::miniGame6)
      .Operation("repeat", &MiniGame1::repeat);
}

Handle<MiniGame1> MiniGame1::Instance() { return World::Find<MiniGame1>(); }

void MiniGame1::OnCreate() { MyUtilClass::SetSortingLayerToBody(Tumka_and_stairs, SortingLayer::DownRacon); }

// DrawLines calls FinishPainting as well. A second report for a sail that is already closed starts
// nothing, because `phase` is checked there.
void MiniGame1::OnEnable() { PaitingTexture::paintFinished().Add({this, &MiniGame1::FinishPainting}); }

void MiniGame1::OnDisable() { PaitingTexture::paintFinished().Remove({this, &MiniGame1::FinishPainting}); }

void MiniGame1::OnStart() {
  TurnOffFingerHelp();
  if (const auto reminder = MaskCamera::Instance()) reminder->Repeat();
  Run(Walk());
}

void MiniGame1::TurnOffFingerHelp() {
  if (_fingerHelp) _fingerHelp->SetActive(false);
}

void MiniGame1::StartPainting() {
  SetWaitingForPaint(true);
  // `phase` has to be Painting before the call, or FinishPainting would turn back. A cover cleaned
  // early thus goes from CleanedEarly through Painting to Closed within this one call.
  if (std::exchange(phase, Phase::Painting) == Phase::CleanedEarly) FinishPainting();
}

void MiniGame1::FinishPainting() {
  TurnOffFingerHelp();
  // Too early to count, so the report is kept for StartPainting, which calls back here. This
  // concerns the second sail, where PresentFlag waits for an animation between opening the cover
  // and starting.
  if (phase == Phase::Open) phase = Phase::CleanedEarly;
  if (phase != Phase::Painting) return;
  // Closed before AfterPainting runs, so that the praise can't be started twice for one sail.
  phase = Phase::Closed;
  SetWaitingForPaint(false);
  Run(AfterPainting());
}

void MiniGame1::SetWaitingForPaint(bool waiting) {
  if (const auto reminder = MaskCamera::Instance()) reminder->painting = waiting;
}

void MiniGame1::repeat() {
  Log::Info("repeat");
  RepeatingTalk(lines().request);
}

Routine MiniGame1::Walk() {
  if (flag == 0) {
    cameraAnimator->Play("to_flag1");
    shipAnim->Play("ship_flag1Start");
    co_await Seconds(3);
  } else {
    co_await Seconds(0.2F);
    cameraAnimator->Play("to_flag2");
    // The sail stays on this layer while it is painted; AfterPainting puts it back on Default.
    SetLayerOfSail(SortingLayer::DownRacon);
    co_await Seconds(2);
  }
  OpenFlag();
  co_await PresentFlag();
}

void MiniGame1::OpenFlag() {
  const Handle<Object> cover = flags.at(flag);
  // Touches reach the cover through its collider, which DrawLines switches off again once the
  // cover is clean.
  cover->Get<Collider>()->SetEnabled(true);
  cover->Get<Dantrel::DrawLines>()->Activate();
  _fingerHelp->SetPosition(cover->position());
  _fingerHelp->SetActive(true);
  phase = Phase::Open;
}

Routine MiniGame1::PresentFlag() {
  bucketOfPaint->NextStage();
  Tumka_and_stairs->SetActive(true);
  Tumka_and_stairs->SetPosition(positionStairsAndTumka.at(flag)->position());
  Tumka_and_stairs->SetLocalScale(positionStairsAndTumka.at(flag)->localScale());
  Move(Tumka_and_stairs, finishPositionTumkaAndStairs.at(flag), timeMoveTumka);

  // Looked up before the first wait, because `flag` may have moved on to the next sail by the time
  // the light plays.
  const Handle<Animator> highlight = backlight.at(flag);
  if (flag == 0) {
    // The first sail counts at once, while the introduction is still being spoken, so praise for a
    // quick painter can break the speech off. The second counts only when the entrance animation
    // is over.
    StartPainting();
    co_await Seconds(RepeatingTalk(lines().introduction));
    // A quick painter is done by now, and needs no asking.
    if (phase == Phase::Painting) RepeatingTalk(lines().request);
  } else {
    co_await CurrentAnimation(tumka_stairsAnimator);
    StartPainting();
  }
  highlight->Play("podsv");
  co_await Seconds(2);
  highlight->Play("2");
}

Routine MiniGame1::AfterPainting() {
  co_await Praise();
  if (flag == 0) {
    co_await Seconds(RepeatingTalk(lines().admiration));
    co_await Seconds(RepeatingTalk(lines().onToTheNext) + kBreath);
  } else {
    // Has to come before `++flag`, since the sail is looked up by `flag`.
    SetLayerOfSail(SortingLayer::Default);
  }
  co_await Move(Tumka_and_stairs, positionStairsAndTumka.at(flag), timeMoveTumka);
  Tumka_and_stairs->SetActive(false);

  // From 0 the flag goes to 1 and Walk runs again. From 1 it goes to 2, which is no longer below
  // `kFlagsToPaint`, so the ending follows with `flag` at the first sail that opens by itself. The
  // lists of covers, top objects and start positions therefore need an entry at index 2, as `at`
  // throws beyond the end.
  if (++flag < kFlagsToPaint) {
    co_await Walk();
  } else {
    co_await Praise();
    co_await RevealTheRest();
    co_await Closing();
  }
}

Routine MiniGame1::Praise() {
  tumkaAnimator->Play("joySit");
  co_await NextFrame();
  StopTalking();
  co_await Seconds(Random::Pick(lines().praise).Play() + kBreath);
  // Leaves when the praise has been spoken, and isn't waited for: the caller goes on while the
  // bucket is still flying out.
  bucketOfPaint->BackBucket();
}

Routine MiniGame1::RevealTheRest() {
  const auto reveal = [](Handle<Object> cover) { return Fade(cover->Get<SpriteRenderer>(), 0, kRevealSeconds); };
  co_await reveal(flags.at(flag));
  // Started without waiting, so these fade together: with five covers, index 2 goes alone first,
  // then 3 and 4 at once.
  for (std::size_t other = flag + 1; other < flags.size(); ++other) reveal(flags[other]);
  co_await Move(Tumka_and_stairs, positionStairsAndTumka.at(flag), timeMoveTumka);
}

Routine MiniGame1::Closing() {
  SetLayerOfSail(SortingLayer::Default);
  tumka_stairsAnimator->Play("first_flag 1");
  co_await NextFrame();
  co_await CurrentAnimation(tumka_stairsAnimator);
  shipAnim->Play("ship_flag1Finish");
  co_await NextFrame();
  Tumka_and_stairs->SetPosition(finishPositionTumka->position());
  cameraAnimator->Play("to_flag6");
  co_await Seconds(3);

  AudioController::Release(StreamGroup::VOICE);
  StartTalking(tumkaFinishAnimator);
  co_await Say(lines().closing);
  tumkaFinishAnimator->SetTrigger("exit");
  Finish();
}

// `miniGame6` chooses the painter's lines and also the scene that follows.
void MiniGame1::Finish() {
  if (miniGame6) {
    SwitchTo(Scenes::Scene25);
  } else {
    GoOnTo(Scenes::Scene5, 5);
  }
}

// The `exit` is timed to the line's own length, so the one still pending must be dropped first: a
// 5 second line replaced after 3 would otherwise end the new talk 2 seconds in. The length comes
// back at once, so a routine can wait for it while `repeat` ignores it.
float MiniGame1::RepeatingTalk(const Line& line) {
  StopTalking();
  StartTalking(tumkaAnimator);
  tmpSound = line;
  const float seconds = line.Play();
  CallAfter(seconds, {this, [this] { tumkaAnimator->SetTrigger("exit"); }});
  return seconds;
}

// `tmpSound` is empty until the first RepeatingTalk. Praise isn't kept in it, so this doesn't cut
// praise short.
void MiniGame1::StopTalking() {
  CancelCalls();
  if (tmpSound) tmpSound->Stop();
}

void MiniGame1::SetLayerOfSail(SortingLayer layer) {
  MyUtilClass::SetSortingLayerToBody(_topObject.at(flag)->parent(), layer);
}

REGISTER_COMPONENT(MiniGame1);
