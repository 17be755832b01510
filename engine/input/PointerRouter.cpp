/*
 * Follows one stroke at a time from press to release, and reports it both to the gesture handlers
 * and to the collider that was pressed. Update has to run once in each frame, after Input has
 * begun it. A press that the UI has not taken begins a stroke, which is held in that same frame
 * already, so Start and the first Hold come together. Lift raises Tap or SwipeEnd, then tells of a
 * click, and leaves the rest to End.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/input/PressListener.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiEvents.h"

namespace {

SwipeDirection DirectionOf(Vec2 way) {
  // The longer side decides, and a tie counts as vertical: (30, -40) is Down.
  if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace

void PointerRouter::Update() {
  if (Input::PointerWentDown()) {
    if (stroke_) End();  // Another finger has taken over.
    if (!UiEvents::Took(*Input::PointerFinger())) Begin();
  }
  if (!stroke_) return;
  // Not set back while the stroke lasts: opening the gate again does not revive its gestures. The
  // collider gets its notices regardless.
  if (!Gestures::GateIsOpen()) stroke_->gestures = false;
  Input::PointerHeld() ? Hold() : Lift();
}

void PointerRouter::Begin() {
  const Vec2 start = Input::PointerPosition();
  const Vec2 point = Input::PointerInWorld();
  stroke_ = Stroke{.start = start,
                   .farthest = start,
                   .legStart = start,
                   .pressed = Physics::At(point),
                   .gestures = Gestures::GateIsOpen(),
                   .gesture = {start, point, Gestures::UnderFinger()}};
  Raise(GestureKind::Start);
  if (stroke_->pressed) stroke_->pressed->Tell(&PressListener::OnPress, point);
}

bool PointerRouter::Follow() {
  Stroke& stroke = *stroke_;
  const Vec2 now = Input::PointerPosition();
  if (glm::distance(now, stroke.start) > glm::distance(stroke.farthest, stroke.start)) stroke.farthest = now;
  // A slip within the wobble leaves the direction at None, which makes the stroke a tap. On a
  // screen 1000 pixels high, a leg has to pass 80 pixels, and the next is measured from there.
  if (glm::distance(now, stroke.legStart) > Input::Wobble()) {
    stroke.legDirection = DirectionOf(now - std::exchange(stroke.legStart, now));
  }
  stroke.gesture.point = Input::PointerInWorld();
  return std::exchange(stroke.gesture.screenPoint, now) != now;
}

void PointerRouter::Hold() {
  const bool moved = Follow();
  const Stroke& stroke = *stroke_;
  Raise(GestureKind::Hold);
  if (moved && stroke.legDirection != SwipeDirection::None) Raise(GestureKind::Swipe, stroke.legDirection);
  if (stroke.pressed) stroke.pressed->Tell(&PressListener::OnDrag, stroke.gesture.point);
}

void PointerRouter::Lift() {
  Follow();
  const Stroke& stroke = *stroke_;
  const bool tap = stroke.legDirection == SwipeDirection::None;
  // A swipe clicks too if it ends over the collider that it began on. Settled before the gesture
  // is raised, as a handler may move things.
  const bool click = stroke.pressed && (tap || stroke.pressed->Contains(stroke.gesture.point));
  // Goes by the farthest point, not the last: 300 pixels right and 200 back still ends as Right.
  tap ? Raise(GestureKind::Tap) : Raise(GestureKind::SwipeEnd, DirectionOf(stroke.farthest - stroke.start));
  if (click) stroke.pressed->Tell(&PressListener::OnClick);
  End();
}

// Also closes a stroke that another finger has broken off, which then gets no Tap, SwipeEnd or
// click.
void PointerRouter::End() {
  Raise(GestureKind::End);
  if (stroke_->pressed) stroke_->pressed->Tell(&PressListener::OnRelease, stroke_->gesture.point);
  stroke_.reset();
}

void PointerRouter::Raise(GestureKind kind, SwipeDirection direction) {
  stroke_->gesture.direction = direction;
  if (stroke_->gestures) Gestures::Raise(kind, stroke_->gesture);
}
