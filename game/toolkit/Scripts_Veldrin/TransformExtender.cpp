/*
 * Places objects at once, or moves, scales and turns them over time through coroutines. Most of
 * the timed methods only fill in a Goal and hand it to Glide, which blends from the pose found
 * when it starts towards the goal. Glide asks for the goal's values again at each step, and so a
 * moving target is followed. MoveInDirectionWhile and ShiftInDirectionOverSeconds run loops of
 * their own, while the pulse and shake methods await such routines one after another.
 */
#include "game/toolkit/Scripts_Veldrin/TransformExtender.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/toolkit/scenekit/Rotations.h"

namespace {

/// Asked anew at each step.
using Aim = std::function<Vec3()>;

/// Where an object is headed. What has no aim is left alone.
struct Goal {
  // Glide never writes a part whose function is empty, so other code can go on changing it during
  // the glide.
  Aim position, scale, angles;
  bool shorterArc = false;
  // Whether a last step with the full share follows the loop.
  bool lands = true;
  WaitPhase pace = WaitPhase::EndOfFrame;
};

Aim Fixed(Vec3 value) {
  return [value] { return value; };
}

// Holds the handle and the getter, not a value, so each call reads where the target is at that
// moment.
Aim Tracking(Handle<Object> target, Vec3 (Object::*value)() const) {
  return [target, value] { return (*target.*value)(); };
}

/// Over or under the target, at the object's own depth.
Aim Beside(Handle<Object> object, Handle<Object> target, Vec3 offset = Vec3(0)) {
  // Vec2 drops the z of both target and offset. The z comes from the object itself at each step,
  // so the blend leaves its depth as it is. The handles are captured by value because the function
  // outlives this call.
  return [=] { return Vec3(Vec2(target->position() + offset), object->position().z); };
}

Goal Like(Handle<Object> target) {
  return {.position = Tracking(target, &Object::position),
          .scale = Tracking(target, &Object::localScale),
          .angles = Tracking(target, &Object::angles),
          .pace = WaitPhase::Update};
}

// The goal is taken by value so that the coroutine keeps its own copy after the caller has
// returned.
Routine Glide(Handle<Object> object, Goal goal, float seconds) {
  // Read once: each step blends from these and not from the current pose, so steps do not
  // compound. From x 0 to 10 over 2 seconds, an elapsed 0.5 gives a share of 0.25 and x 2.5.
  const Vec3 position = object->position();
  const Vec3 scale = object->localScale();
  const Vec3 angles = object->angles();
  // At the full share the goal itself is returned, free of the rounding that the sum could bring.
  const auto mix = [](Vec3 from, Vec3 to, float share) { return share < 1 ? from + (to - from) * share : to; };
  const auto show = [&](float share) {
    if (goal.position) object->SetPosition(mix(position, goal.position(), share));
    if (goal.scale) object->SetLocalScale(mix(scale, goal.scale(), share));
    // The plus turns the lambda into a function pointer, which gives both branches one type. Plain
    // mixing from 350 to 10 degrees passes 180 halfway; the shorter arc covers only 20 degrees.
    if (goal.angles) object->SetAngles((goal.shorterArc ? MixRotations : +mix)(angles, goal.angles(), share));
  };

  // Shows first and counts the time afterwards, so the first step has share 0. With frames of 0.25
  // over 1 second the shares are 0, 0.25, 0.5 and 0.75. If seconds is zero or less the loop is
  // skipped, which also avoids the division.
  for (float elapsed = 0; elapsed < seconds;) {
    show(elapsed / seconds);
    elapsed += Time::Delta();
    co_await Wait(goal.pace);
  }
  // The loop ends before it shows the full share, so this step is what brings the object exactly
  // onto the goal. With no duration it is the only step.
  if (goal.lands) show(1);
}

}  // namespace

void TransformExtender::SetOn2DPosition(Handle<Object> object, std::string_view objName) {
  const Handle<Object> named = World::Find(objName);
  if (!named) throw std::invalid_argument("no active object is named '" + std::string(objName) + "'");
  SetOn2DPosition(object, named);
}

void TransformExtender::SetOn2DPosition(Handle<Object> object, Handle<Object> someObj) {
  SetOn2DPosition(object, someObj->position());
}

void TransformExtender::SetOn2DPosition(Handle<Object> object, Vec3 position) { object->SetPosition(Vec2(position)); }

void TransformExtender::SetToTransformLocal(Handle<Object> object, Handle<Object> destination) {
  object->SetLocalPosition(destination->localPosition());
  object->SetLocalScale(destination->localScale());
  object->SetLocalAngles(destination->localAngles());
}

void TransformExtender::SetToTransformGlobal(Handle<Object> object, Handle<Object> destination) {
  object->SetPosition(destination->position());
  // The scale is copied as a local value even here, so under parents of different scale the two
  // objects can differ in size.
  object->SetLocalScale(destination->localScale());
  object->SetAngles(destination->angles());
}

Routine TransformExtender::SetToTransformOverSecondsNoMoreThen360Rotation(Handle<Object> object,
                                                                          Handle<Object> destination, float seconds) {
  Goal goal = Like(destination);
  goal.shorterArc = true;
  return Glide(object, goal, seconds);
}

Routine TransformExtender::SetOnPositionAndRotationOverSecondsNoMoreThen360(Handle<Object> object,
                                                                            Handle<Object> destination, float seconds) {
  Goal goal = Like(destination);
  goal.shorterArc = true;
  // An emptied function tells Glide to leave the scale alone.
  goal.scale = nullptr;
  return Glide(object, goal, seconds);
}

Routine TransformExtender::SetToTransformOverSeconds(Handle<Object> object, Handle<Object> destination, float seconds) {
  return Glide(object, Like(destination), seconds);
}

Routine TransformExtender::SetToTransformOverSecondsWithNoRotation(Handle<Object> object, Handle<Object> destination,
                                                                   float seconds) {
  Goal goal = Like(destination);
  goal.angles = nullptr;
  return Glide(object, goal, seconds);
}

Routine TransformExtender::MoveScaleRotateOverSeconds(Handle<Object> object, Vec3 destination, Vec3 toSize,
                                                      Vec3 toAngle, float seconds) {
  return Glide(object, {.position = Fixed(destination), .scale = Fixed(toSize), .angles = Fixed(toAngle)}, seconds);
}

Routine TransformExtender::RotateOverSecondsOver180(Handle<Object> object, Vec3 toAngle, float seconds) {
  return Glide(object, {.angles = Fixed(toAngle), .shorterArc = true}, seconds);
}

Routine TransformExtender::RotateOverSecondsOver360(Handle<Object> object, Vec3 toAngle, float seconds) {
  // Blending the plain numbers allows whole turns: from 0 to 360 the halfway angle is 180, whereas
  // the shorter arc between them has no length. Without landing, four frames of 0.25 over 1 second
  // end at 270.
  return Glide(object, {.angles = Fixed(toAngle), .lands = false}, seconds);
}

Routine TransformExtender::ScaleOverSeconds(Handle<Object> object, Vec3 toSize, float seconds) {
  return Glide(object, {.scale = Fixed(toSize)}, seconds);
}

Routine TransformExtender::MoveAndScaleOverSeconds(Handle<Object> object, Vec3 destination, Vec3 toSize,
                                                   float seconds) {
  return Glide(object, {.position = Fixed(destination), .scale = Fixed(toSize)}, seconds);
}

Routine TransformExtender::MoveWithAccelerationAndScaleOverTime(Handle<Object> object, Handle<Object> acceleratedObj,
                                                                Vec3 destination, Vec3 toSize, float seconds) {
  // Measured once, at the start. With the destination at x 10 and the other object at 4 the offset
  // is 6; when that object has reached 7, the aim is 13.
  const Vec3 offset = destination - acceleratedObj->position();
  const Goal goal{.position = [=] { return acceleratedObj->position() + offset; }, .scale = Fixed(toSize)};
  co_await Glide(object, goal, seconds);
}

Routine TransformExtender::MoveInDirectionWhile(Handle<Object> object, Vec3 direction, float speed,
                                                std::function<bool()> conditionWhileMove) {
  // Normalizing a zero vector would divide by its zero length, so it is kept as it is and the
  // object stays put. Otherwise only the direction counts, not its length: (0, 3, 0) at speed 2
  // gives (0, 2, 0).
  const Vec3 velocity = direction == Vec3(0) ? direction : glm::normalize(direction) * speed;
  while (conditionWhileMove()) {
    // The angles are read anew each frame, so an object that turns meanwhile moves along a curve.
    object->SetPosition(object->position() + Affine::Rotation(object->angles()).Direction(velocity) * Time::Delta());
    co_await NextFrame();
  }
}

Routine TransformExtender::MoveOverSeconds(Handle<Object> object, Handle<Object> destination, float seconds) {
  return Glide(object, {.position = Beside(object, destination)}, seconds);
}

Routine TransformExtender::MoveOverSeconds(Handle<Object> object, Vec3 destination, float seconds) {
  return Glide(object, {.position = [=] { return Vec3(Vec2(destination), object->position().z); }}, seconds);
}

Routine TransformExtender::MoveAndScaleOverSeconds(Handle<Object> object, Handle<Object> destination, Vec3 toSize,
                                                   float seconds) {
  return MoveAndScaleOverSeconds(object, destination, Vec3(0), toSize, seconds);
}

Routine TransformExtender::MoveAndScaleOverSeconds(Handle<Object> object, Handle<Object> destination, Vec3 intend,
                                                   Vec3 toSize, float seconds) {
  return Glide(object, {.position = Beside(object, destination, intend), .scale = Fixed(toSize)}, seconds);
}

Routine TransformExtender::CenterToObjectOverSeconds(Handle<Object> object, Handle<Object> destination, float seconds) {
  return MoveOverSeconds(object, destination, seconds);
}

Routine TransformExtender::CenterToObjectAndScaleOverSeconds(Handle<Object> object, Handle<Object> destination,
                                                             Vec3 intend, Vec3 scale, float seconds) {
  co_await MoveAndScaleOverSeconds(object, destination, intend, scale, seconds);
  // Beside ignores the z of the offset, so it is added here once the glide is over. An object at z
  // 5 with an intend z of -2 stays at 5 throughout and then jumps to 3.
  object->SetPosition(object->position() + Vec3(0, 0, intend.z));
}

Routine TransformExtender::ShiftInDirectionOverSeconds(Handle<Object> object, Vec3 shiftFromCurPos, float seconds) {
  Vec2 remainder(shiftFromCurPos);
  for (float elapsed = 0; elapsed < seconds;) {
    // A frame in which no time passes must not use the remainder up.
    const Vec2 share = Time::Delta() > 0 ? remainder * (elapsed / seconds) : Vec2(0);
    // With a shift of 8 over 1 second and frames of 0.25, the shares are 0, 2, 3 and 2.25, which
    // leaves 0.75 uncovered. The z of the shift is not used.
    object->MoveBy(share);
    remainder -= share;
    elapsed += Time::Delta();
    co_await EndOfFrame();
  }
}

Routine TransformExtender::PulseSize(Handle<Object> object, Steps pairsSizeAndSeconds) {
  // The sizes are absolute local scales, not factors. Each step starts from the scale that the one
  // before has reached.
  for (const auto& [size, seconds] : pairsSizeAndSeconds) co_await ScaleOverSeconds(object, size, seconds);
}

// Repeats until its owner stops it. An empty list ends at once, as it has no step to wait in.
Routine TransformExtender::PulseSizeCycle(Handle<Object> object, Steps pairsSizeAndSeconds) {
  while (!pairsSizeAndSeconds.empty()) co_await PulseSize(object, pairsSizeAndSeconds);
}

Routine TransformExtender::ShakePos(Handle<Object> object, Steps pairsShiftsAndSeconds) {
  // Nothing puts the object back afterwards: it rests wherever the shifts have added up to.
  for (const auto& [shift, seconds] : pairsShiftsAndSeconds)
    co_await ShiftInDirectionOverSeconds(object, shift, seconds);
}
