/*
 * Brings an ingredient to its target and runs Action there, by one of two paths. In easy mode
 * OnTouchTap2 leads to ActionTab, which flies the object over and acts. In hard mode a drag ends
 * in OnOverlap and In_bowler, and later taps go through OnTouchTap. canTap is lowered before an
 * action starts, so two can't overlap, and Report hands control back to the kitchen controller.
 */
#include "game/minigames/kitchen/ingredients/Movement.h"

#include "game/toolkit/scenekit/MyUtilClass.h"

void Movement::Describe(Schema<Movement>& schema) {
  schema.Extends<PromptingStation>()
      .Field("needCountsTab", &Movement::needCountsTab)
      .Field("needSimpleCountsTab", &Movement::needSimpleCountsTab)
      .Field("timeMove", &Movement::timeMove)
      .Field("toRotation", &Movement::toRotation)
      .Field("positionFinishObject", &Movement::positionFinishObject)
      .Field("pointToFinishObject", &Movement::pointToFinishObject)
      .Field("repeatingSoundTap", &Movement::repeatingSoundTap)
      .Field("repeatingSoundTapPL", &Movement::repeatingSoundTapPL)
      .Field("tagObj", &Movement::tagObj)
      .Field("tagHelpObj", &Movement::tagHelpObj)
      .Field("spriteSetLayerUp", &Movement::spriteSetLayerUp);
}

void Movement::Activated(bool complexityGame) {
  // Taken at activation, so home is wherever the object stands when its stage begins.
  startPosition = object().position();
  easyLvl = complexityGame;
  Init();
  if (easyLvl) {
    canTap = true;
    Gestures::Listen(GestureKind::Tap, this, &Movement::OnTouchTap2);
  } else {
    Gestures::Listen(GestureKind::Start, this, &Movement::OnTouchStart);
    Gestures::Listen(GestureKind::Tap, this, &Movement::OnTouchTap);
    Gestures::Listen(GestureKind::Hold, this, &Movement::TouchDown);
    Gestures::Listen(GestureKind::End, this, &Movement::OnTouchUp);
  }
  StartPrompts();
}

void Movement::OnTouchTap2(const Gesture& gesture) {
  if (active && (gesture.IsOn(object()) || gesture.IsOnTag(tagHelpObj))) ActionTab();
}

void Movement::ActionTab() {
  constexpr float kSamePlace = 0.00001F;
  NoteActivity();
  if (haveCountTab >= needSimpleCountsTab || !canTap) return;
  canTap = false;
  const Callback<> act{this, [this] { Run(Action(needSimpleCountsTab)); }};
  // Skips the flight if the object is already there, as it is after the Action below.
  // DragController's goes home each time, so there the next tap flies again. Depth is ignored in
  // the comparison.
  if (glm::distance(Vec2(object().position()), Vec2(positionFinishObject->position())) < kSamePlace) return act();
  LayerUp();
  Fly(object(), {pointToFinishObject, positionFinishObject}, timeMove).OnComplete(act);
  if (toRotation != Vec3(0)) Rotate(object(), toRotation, timeMove);
}

void Movement::OnTouchStart(const Gesture& gesture) {
  if (!Draggable() || !gesture.IsOn(object())) return;
  Tweens::Of(object()).Kill();
  offset = Vec2(object().position()) - gesture.point;
}

void Movement::TouchDown(const Gesture& gesture) {
  if (!Draggable() || !gesture.IsOn(object())) return;
  NoteActivity();
  object().SetPosition(gesture.point + offset);
}

void Movement::OnTouchUp(const Gesture&) {
  if (Draggable()) Move(object(), startPosition, timeMove / 2);
}

void Movement::OnOverlap(Collider& other) {
  if (easyLvl || !active || other.tag() != tagObj) return;
  // Ends the dragging, since Draggable depends on it here; from now on taps are governed by bowler
  // and canTap.
  active = false;
  In_bowler();
}

void Movement::In_bowler() {
  Tweens::Of(object()).Kill();
  Rotate(object(), toRotation, 3);
  const auto arrive = [this] {
    // Taps count from the moment of arrival, even if the three-second turn is still running.
    canTap = bowler = true;
    Run(RepeatingTap(Voice(repeatingSoundTap).Polish(repeatingSoundTapPL)));
  };
  Fly(object(), {positionFinishObject}, timeMove).OnComplete({this, arrive});
}

Routine Movement::RepeatingTap(Line audio) {
  // Lets the line finish once before the idle repeats begin.
  co_await Seconds(Talk(audio));
  NoteActivity();
  co_await RepeatWhenIdle(audio, bowler);
}

void Movement::OnTouchTap(const Gesture& gesture) {
  if (!bowler || !canTap || !gesture.IsOn(object())) return;
  NoteActivity();
  canTap = false;
  if (haveCountTab < needCountsTab) Run(Action(needCountsTab));
}

Routine Movement::Action(int countTab) {
  co_await NextFrame();
  NoteActivity();
  ActionObject();
  co_await Seconds(2);
  AskForMore(countTab, MarySays(27));
  ++haveCountTab;
  co_await Seconds(1);
  canTap = haveCountTab < needCountsTab;
  if (!canTap) Finish();
}

void Movement::AskForMore(int countTab, const Line& line) {
  NoteActivity();
  // The exchange returns the old value, so the line is spoken after the first action and not
  // again. With a countTab of 1 there is nothing more to ask for, and it stays silent.
  if (countTab > 1 && !std::exchange(firstTap, true)) Talk(line);
}

void Movement::Finish() {
  Retire();
  controller()->StopTalk();
  LayerDown();
  Rotate(object(), Vec3(0), timeMove);
  Fly(object(), {pointToFinishObject, startPosition}, timeMove).OnComplete({this, &Movement::Report});
}

void Movement::Report() {
  // Repeated here because some subclasses report without going through the Finish above.
  Retire();
  SetEnabled(false);
  // Comes last, so that a stage which enables this same component again isn't undone by the line
  // before.
  controller()->NextStage();
}

void Movement::LayerUp() const {
  for (const auto& body : spriteSetLayerUp) MyUtilClass::SetSortingLayerToBody(body, SortingLayer::DownRacon);
}

void Movement::LayerDown() const {
  for (const auto& body : spriteSetLayerUp) MyUtilClass::SetSortingLayerToBody(body, SortingLayer::Default);
}
