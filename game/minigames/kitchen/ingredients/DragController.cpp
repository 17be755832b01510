/*
 * Carries a helping to the bowl, plays its clip and brings the object home, as often as the mode
 * asks. canTap is false from the moment the object is sent to the bowl until Refill, which keeps
 * drags and overlaps out of the whole trip. Events in the clip call FinishTap and MoveUpObject
 * along the way.
 */
#include "game/minigames/kitchen/ingredients/DragController.h"

REGISTER_COMPONENT(DragController);

void DragController::Describe(Schema<DragController>& schema) {
  schema.Extends<Movement>()
      .Field("pointToStart", &DragController::pointToStart)
      .Optional()
      .Field("objectRash", &DragController::objectRash)
      .Field("objectToUp", &DragController::objectToUp)
      .Field("pointToUp", &DragController::pointToUp)
      .Field("upLvlBowl", &DragController::upLvlBowl)
      .Field("soundFX", &DragController::soundFX)
      .Operation("FinishTap", &DragController::FinishTap)
      .Operation("MoveUpObject", &DragController::MoveUpObject);
}

void DragController::OnTouchStart(const Gesture& gesture) {
  Movement::OnTouchStart(gesture);
  if (Draggable() && gesture.IsOn(object())) LayerUp();
}

void DragController::OnTouchUp(const Gesture& gesture) {
  if (!Draggable()) return;
  // With timeMove 1 the way home takes 0.5 seconds and the layer drops after 0.4, just before it
  // lands.
  Movement::OnTouchUp(gesture);
  // It is one of the object's tweens, so that the next grab calls it off.
  After(timeMove / 2 - 0.1F, {this, &DragController::LayerDown}).Unscaled().For(object());
}

void DragController::OnOverlap(Collider& other) {
  if (easyLvl || !canTap || other.tag() != tagObj) return;
  canTap = false;
  Tweens::Of(object()).Kill();
  Fly(object(), {positionFinishObject}, timeMove).OnComplete({this, [this] { Run(Action(needCountsTab)); }});
}

Routine DragController::BeginAction() {
  // The trigger needs a frame to take effect, or the caller would wait for the previous clip.
  co_await NextFrame();
  ++haveCountTab;
  NoteActivity();
}

Routine DragController::Action(int countTab) {
  upLvlBowl->sortingLayer = SortingLayer::DownRacon;
  animatorObject()->SetTrigger("tap");
  co_await BeginAction();
  if (!soundFX.empty()) Sound(soundFX).Play();
  co_await CurrentAnimation(animatorObject());
  AskForMore(countTab, MarySays(86));
  LayerDown();
  upLvlBowl->sortingLayer = SortingLayer::Default;

  std::vector<Place> wayHome{pointToFinishObject};
  if (pointToStart) wayHome.emplace_back(pointToStart);
  wayHome.emplace_back(startPosition);
  // Decided before the flight, but acted on after it: with countTab 3 the first two helpings end
  // in Refill and the third in Finish.
  active = haveCountTab < countTab;
  co_await Fly(object(), wayHome, timeMove);
  active ? Refill() : Finish();
}

void DragController::Refill() {
  // Undoes FinishTap; with the animator still off, the next "tap" trigger would play nothing.
  animatorObject()->SetEnabled(true);
  if (objectRash) objectRash->SetEnabled(true);
  canTap = true;
}

void DragController::FinishTap() {
  animatorObject()->SetEnabled(false);
  if (objectRash) objectRash->SetEnabled(false);
}

void DragController::MoveUpObject() {
  // The first helping has already been counted as 1 and takes index 0. A list that isn't empty
  // needs a point for each helping, since at() throws beyond its end.
  if (!pointToUp.empty()) Move(objectToUp, pointToUp.at(haveCountTab - 1), 1);
}
