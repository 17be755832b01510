/*
 * Lets the player cut one vegetable and then sends it into the pot. `Activeted` starts two
 * routines side by side: one repeats the hint, the other plays the cuts. Touches only raise
 * `countTab`, and `PlayCuts` works through that number one stroke at a time, so quick touches
 * queue up. After the last stroke the food slides off the board, the pot's contents rise and
 * `MiniGame2Controller` is told.
 */
#include "game/minigames/kitchen/soup/sliced_Fruit.h"

#include "game/minigames/kitchen/soup/AnimationRacoon.h"
#include "game/minigames/kitchen/soup/MiniGame2Controller.h"
#include "game/minigames/kitchen/soup/VegetablesController.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"

REGISTER_COMPONENT(sliced_Fruit);

namespace {

struct Stroke {
  const char* trigger;
  float seconds;
};

// Picks the trigger and how long to wait for it. With a count of 6, stroke 1 is "tap1", strokes 2
// to 4 are "tap2" and 5 and 6 are "tap3". With a count of 1 the only stroke is "tap1".
Stroke StrokeFor(int number, int count) {
  if (number == 1) return {"tap1", 1};
  if (number < count && number <= 4) return {"tap2", 0.717F};
  return {"tap3", 1.633F};
}

}  // namespace

void sliced_Fruit::Describe(Schema<sliced_Fruit>& schema) {
  schema.Field("controller", &sliced_Fruit::soup)
      .Field("eyes", &sliced_Fruit::eyes)
      .Field("countsTab", &sliced_Fruit::countsTab)
      .Field("timeToMove", &sliced_Fruit::timeToMove)
      .Field("scaleBasketEnd", &sliced_Fruit::scaleBasketEnd)
      .Field("mamaRacoon", &sliced_Fruit::mamaRacoon)
      .Field("helpCut", &sliced_Fruit::helpCut)
      .Field("foodAnimator", &sliced_Fruit::foodAnimator)
      .Field("transformToBoardFinish", &sliced_Fruit::transformToBoardFinish)
      .Field("vegetablesObject", &sliced_Fruit::vegetablesObject)
      .Field("glow", &sliced_Fruit::glow)
      .Operation("AfterAnimation", &sliced_Fruit::AfterAnimation);
}

void sliced_Fruit::Activeted() {
  easyLvl = EasyMode();
  active = true;
  countTab = 0;
  eyes->SetTarget(object());
  // Each vegetable has its own animator; set before any stroke, so the clip's events reach the one
  // now on the board.
  mamaRacoon->object().Get<AnimationRacoon>()->FoodAnimator = foodAnimator;
  Gestures::Listen(GestureKind::Start, this, &sliced_Fruit::OnTouch);
  Run(AskForCuts());
  Run(PlayCuts());
}

void sliced_Fruit::OnTouch(const Gesture& touch) {
  // A touch on the board counts as well as one on the food.
  if (!touch.IsOn(object()) && !touch.IsOnTag("CuttingBoard")) return;
  NoteActivity();
  ++countTab;
}

Routine sliced_Fruit::AskForCuts() {
  co_await Seconds(Hint(MarySays(42)));
  NoteActivity();
  co_await RepeatWhenIdle(MarySays(42), active, 5);
}

Routine sliced_Fruit::PlayCuts() {
  for (int number = 1; number <= countsTab; ++number) {
    // Passes at once if the touch has already come. Three touches during the first stroke let
    // strokes 2 and 3 follow without a wait.
    co_await Until([this, number] { return countTab >= number; });
    co_await Cut(number);
  }
  SlideIntoPot();
}

Routine sliced_Fruit::Cut(int number) {
  const Stroke stroke = StrokeFor(number, countsTab);
  RandCutSound();
  // Clears an "exit" left pending, which could otherwise end the new stroke.
  mamaRacoon->ResetTrigger("exit");
  NoteActivity();  // A hint in the middle of a queued cut would stop the knife.
  co_await NextFrame();
  mamaRacoon->SetTrigger(stroke.trigger);
  co_await NextFrame();
  co_await Seconds(stroke.seconds);
  if (number == 1) Talk(MarySays(27));
}

void sliced_Fruit::RandCutSound() {
  // The hint is stopped first, so that the short line doesn't sound over it.
  soup->StopTalk();
  // Draws from 43 to 47, as the upper bound is excluded.
  soup->PlaySound(MarySays(Random::Int(43, 48)).key());
}

void sliced_Fruit::SlideIntoPot() {
  Retire();
  soup->StopTalk();
  if (!easyLvl) helpCut->SetTrigger("exit");
  mamaRacoon->SetTrigger("finishSlice");
  foodAnimator->SetTrigger("finish");
  Sound("Sdvigaet _edy_s_doski").Play();
  // Runs on its own clock, so the game may count this vegetable before the flight has ended.
  CallAfter(0.24F, {this, &sliced_Fruit::Finish});

  // At waypoint 1 the food starts to shrink, and the pot's contents rise to meet it.
  const auto drop = [this](int waypoint) {
    if (waypoint != 1) return;
    Scale(object(), scaleBasketEnd, timeToMove / 2);
    vegetablesObject->NextStage();
  };
  // The parent flies while the object itself is scaled; the list needs at least two points, or
  // `at` throws.
  Fly(object().parent(), {transformToBoardFinish.at(0), transformToBoardFinish.at(1)}, timeToMove)
      .OnWaypoint({this, drop})
      .OnComplete({this, [this] { object().SetActive(false); }});
}

void sliced_Fruit::Finish() {
  Retire();
  // Leads through `NextStage` to `CountVegetable` while the game is in `stage_4`.
  soup->NextProduct();
  SetEnabled(false);
}

Routine sliced_Fruit::AfterAnimation() {
  if (easyLvl) {
    PulseGlow(glow);
  } else {
    helpCut->SetTrigger("Help4");
  }
  // Waits for the line's length, so the second one, chosen by difficulty, doesn't cut it short.
  co_await Seconds(Talk(MarySays(48)));
  Talk(MarySays(easyLvl ? 49 : 50));
}
