/*
 * Moves a tool round the waypoints in positionLadle and counts laps until Laps() is reached. Begin
 * picks the input: a tap reaches OnTapped, from which a subclass may call StartLap, while finger
 * moves set move, which SwipedLaps uses up one step at a time. Both ways go through Advance, which
 * calls the subclass hooks, and end in Finish.
 */
#include "game/minigames/kitchen/stirring/StirringTool.h"

#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"

void StirringTool::Describe(Schema<StirringTool>& schema) {
  schema.Extends<PromptingStation>()
      .Field("positionLadle", &StirringTool::positionLadle)
      .Field("spead", &StirringTool::spead)
      .Field("toRotation", &StirringTool::toRotation)
      .Field("colliderBowler", &StirringTool::colliderBowler)
      .Operation("LeftAndRight", &StirringTool::LeftAndRight);
}

void StirringTool::Begin(bool easy, const std::string& vesselTag) {
  easyLvl = easy;
  vessel = vesselTag;
  countTab = 0;
  startSwipe.reset();
  if (easy) {
    Gestures::Listen(GestureKind::Tap, this, [this](const Gesture& tap) {
      if (!Counts(tap)) return;
      NoteActivity();
      OnTapped();
    });
  } else {
    Gestures::Listen(GestureKind::Start, this, &StirringTool::OnSwipeStart);
    Gestures::Listen(GestureKind::Hold, this, &StirringTool::OnSwipeHold);
    Gestures::Listen(GestureKind::End, this, [this](const Gesture&) { startSwipe.reset(); });
  }
  StartPrompts();
}

void StirringTool::OnSwipeStart(const Gesture& touch) {
  if (!Counts(touch)) return;
  startSwipe = touch.point;
  OnSwipeBegun();
}

void StirringTool::OnSwipeHold(const Gesture& touch) {
  constexpr float kSwipeStep = 0.1F;
  if (!startSwipe || glm::distance(*startSwipe, touch.point) <= kSwipeStep) return;
  const Handle<Collider> beneath = Physics::At(touch.point);
  if (!beneath || (beneath != colliderBowler && beneath != object().Get<Collider>())) return;
  move = true;
  startSwipe = touch.point;
}

void StirringTool::StartLap(const std::string& sound) {
  // canPress is taken here and given back by Lap, so taps during a lap are dropped, not queued.
  if (std::exchange(canPress, false)) Run(Lap(sound));
}

// The name is taken by value because the routine outlives the call that passed it.
Routine StirringTool::Lap(std::string sound) {
  co_await NextFrame();
  Sound(sound).Play();
  timeRepeat = Time::Now() + 2;
  while (!Advance(kExactReach)) co_await NextFrame();
  canPress = true;
  if (countTab >= Laps()) Finish();
}

Routine StirringTool::SwipedLaps(float reach) {
  move = false;
  while (countTab < Laps()) {
    // Moves that come before this wakes merge into one flag and earn a single step.
    co_await Until([this] { return std::exchange(move, false); });
    NoteActivity();
    Advance(reach);
  }
  Finish();
}

bool StirringTool::Advance(float reach) {
  const Vec2 goal(positionLadle.at(nextWaypoint)->position());
  // At spead 3 and 60 frames a second a step is at most 0.05 units, however far the finger went.
  const Vec2 place = MoveTowards(Vec2(object().position()), goal, Time::Delta() * spead);
  object().SetPosition(place);
  OnStep(nextWaypoint);
  if (glm::distance(place, goal) >= reach) return false;
  OnReached(nextWaypoint);
  if (++nextWaypoint < std::ssize(positionLadle)) return false;
  nextWaypoint = 0;
  // Counted before OnLapDone, so that hook sees the finished lap included, whereas OnStep and
  // OnReached still see the old count.
  ++countTab;
  OnLapDone();
  return true;
}

void StirringTool::SetSortingOrder(int order) const { object().GetBeneath<SpriteRenderer>()->order = order; }

void StirringTool::Finish() {
  Retire();
  SetEnabled(false);
  controller()->RandFinishSound();
  controller()->NextStage();
}
