/*
 * Moves, turns and scales objects in routines that take one step a frame. The public calls start
 * them through `Replace`, which first stops the running one of the same kind. A busy flag is
 * raised when its routine begins and lowered when the target is reached, the routine is stopped,
 * or the component's object goes inactive.
 */
#include "game/toolkit/scenekit/TransformItem.h"

#include "engine/core/Time.h"
#include "game/toolkit/scenekit/Rotations.h"

REGISTER_COMPONENT(TransformItem);

namespace {

constexpr float kCloseEnough = 0.005F;
/// Relative. Any finer, and the steps would be lost to rounding before it is reached.
constexpr float kScaleTolerance = 1e-4F;

// Clamped so that a long frame lands on the target instead of passing it: at speed 5, a frame of
// 0.1 s covers half of what remains and one of 0.3 s all of it.
float Share(float speed) { return std::clamp(Time::Delta() * speed, 0.F, 1.F); }

Vec2 Flat(Handle<Object> object) { return Vec2(object->position()); }

}  // namespace

void TransformItem::MoveToCorrectPlace(Handle<Object> from, Handle<Object> to, float speed) {
  Replace(curMover, IeMoveToCorrectPlace(from, to, speed));
}

void TransformItem::MoveToCorrectPlaceTowards(Handle<Object> from, Handle<Object> to, float speed) {
  Replace(curMover, IeMoveToCorrectPlaceTowards(from, to, speed));
}

Routine TransformItem::IeMoveToCorrectPlace(Handle<Object> from, Handle<Object> to, float speed) {
  isInMoveNow = true;
  do {
    from->SetPosition(Vec3(glm::mix(Flat(from), Flat(to), Share(speed)), 0));
    // Either object may be gone after this wait, so the condition checks both handles before it
    // reads their positions.
    co_await EndOfFrame();
  } while (from && to && glm::distance(Flat(from), Flat(to)) > kCloseEnough);
  isInMoveNow = false;
}

Routine TransformItem::IeMoveToCorrectPlaceTowards(Handle<Object> from, Handle<Object> to, float speed) {
  isInMoveNow = true;
  // Beneath a parent a position does not read back exactly as it was set, so the end is judged by what was set.
  Vec2 reached;
  do {
    reached = MoveTowards(Flat(from), Flat(to), Time::Delta() * speed);
    from->SetPosition(Vec3(reached, 0));
    co_await EndOfFrame();
  } while (from && to && reached != Flat(to));
  isInMoveNow = false;
}

Routine TransformItem::IeRotate(Handle<Object> from, Handle<Object> to, float speed) {
  return TurnTo(
      from, [to] { return to->angles(); }, speed);
}

Routine TransformItem::IeRotate(Handle<Object> from, Vec3 to, float speed) {
  return TurnTo(
      from, [to] { return to; }, speed);
}

Routine TransformItem::IeScale(Handle<Object> from, Handle<Object> to, float speed) {
  return ScaleTo(
      from, [to] { return to->localScale(); }, speed);
}

Routine TransformItem::IeScale(Handle<Object> from, Vec3 to, float speed) {
  return ScaleTo(
      from, [to] { return to; }, speed);
}

// `to` is called afresh for each step and each check, which is how a turning target is followed.
Routine TransformItem::TurnTo(Handle<Object> from, Aim to, float speed) {
  isInRotateNow = true;
  do {
    from->SetAngles(MixRotations(from->angles(), to(), Share(speed)));
    co_await EndOfFrame();
  } while (!SameRotation(from->angles(), to()));
  isInRotateNow = false;
}

// The tolerance grows with the target: 0.0001 up to a length of 1, but 0.01 at a length of 100.
// The floor of 1 lets a scaling to zero come to an end.
Routine TransformItem::ScaleTo(Handle<Object> from, Aim to, float speed) {
  isInScaleNow = true;
  do {
    from->SetLocalScale(glm::mix(from->localScale(), to(), Share(speed)));
    co_await EndOfFrame();
  } while (glm::distance(from->localScale(), to()) > kScaleTolerance * std::max(glm::length(to()), 1.F));
  // The loop stops a little short, so this sets the exact scale.
  from->SetLocalScale(to());
  isInScaleNow = false;
}

void TransformItem::OnDisable() {
  if (!object().active()) isInMoveNow = isInRotateNow = isInScaleNow = false;  // Its routines have ended.
}

void TransformItem::Stop(const RoutineHandle& current, bool& busy) {
  current.Stop();
  busy = false;
}

void TransformItem::Replace(RoutineHandle& current, Routine routine) {
  current.Stop();
  current = Run(std::move(routine));
}
