#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

/// Places objects, and makes routines that change them evenly over some seconds. Positions and angles are the world's,
/// scales are local. A destination that is an object is followed while it moves.
class TransformExtender {
 public:
  /// Scales or shifts, each with its seconds.
  using Steps = std::vector<std::pair<Vec3, float>>;

  /// Throws if no active object has that name.
  static void SetOn2DPosition(Handle<Object> object, std::string_view objName);
  static void SetOn2DPosition(Handle<Object> object, Handle<Object> someObj);
  static void SetOn2DPosition(Handle<Object> object, Vec3 position);
  static Vec2 Get2DPosition(Handle<Object> object) { return Vec2(object->position()); }
  static void SetToTransformLocal(Handle<Object> object, Handle<Object> destination);
  static void SetToTransformGlobal(Handle<Object> object, Handle<Object> destination);

  // Those that are "NoMoreThen360" or "Over180" turn along the shorter arc; the others run through each angle's
  // numbers.
  static Routine SetToTransformOverSecondsNoMoreThen360Rotation(Handle<Object> object, Handle<Object> destination,
                                                                float seconds);
  static Routine SetOnPositionAndRotationOverSecondsNoMoreThen360(Handle<Object> object, Handle<Object> destination,
                                                                  float seconds);
  static Routine SetToTransformOverSeconds(Handle<Object> object, Handle<Object> destination, float seconds);
  static Routine SetToTransformOverSecondsWithNoRotation(Handle<Object> object, Handle<Object> destination,
                                                         float seconds);
  static Routine MoveScaleRotateOverSeconds(Handle<Object> object, Vec3 destination, Vec3 toSize, Vec3 toAngle,
                                            float seconds);
  static Routine RotateOverSecondsOver180(Handle<Object> object, Vec3 toAngle, float seconds);
  /// Stops one step short of the angle.
  static Routine RotateOverSecondsOver360(Handle<Object> object, Vec3 toAngle, float seconds);

  static Routine ScaleOverSeconds(Handle<Object> object, Vec3 toSize, float seconds);
  static Routine MoveAndScaleOverSeconds(Handle<Object> object, Vec3 destination, Vec3 toSize, float seconds);
  /// The destination is carried along by all that `acceleratedObj` moves meanwhile.
  static Routine MoveWithAccelerationAndScaleOverTime(Handle<Object> object, Handle<Object> acceleratedObj,
                                                      Vec3 destination, Vec3 toSize, float seconds);
  /// Along its own axes.
  static Routine MoveInDirectionWhile(Handle<Object> object, Vec3 direction, float speed,
                                      std::function<bool()> conditionWhileMove);

  // These keep the object's own z. `intend` is an offset from the destination.
  static Routine MoveOverSeconds(Handle<Object> object, Handle<Object> destination, float seconds);
  static Routine MoveOverSeconds(Handle<Object> object, Vec3 destination, float seconds);
  static Routine MoveAndScaleOverSeconds(Handle<Object> object, Handle<Object> destination, Vec3 toSize, float seconds);
  static Routine MoveAndScaleOverSeconds(Handle<Object> object, Handle<Object> destination, Vec3 intend, Vec3 toSize,
                                         float seconds);
  static Routine CenterToObjectOverSeconds(Handle<Object> object, Handle<Object> destination, float seconds);
  /// The z of `intend` is added at the very end.
  static Routine CenterToObjectAndScaleOverSeconds(Handle<Object> object, Handle<Object> destination, Vec3 intend,
                                                   Vec3 scale, float seconds);
  /// Each step covers a growing share of what is left, so it may fall a little short.
  static Routine ShiftInDirectionOverSeconds(Handle<Object> object, Vec3 shiftFromCurPos, float seconds);

  static Routine PulseSize(Handle<Object> object, Steps pairsSizeAndSeconds);
  static Routine PulseSizeCycle(Handle<Object> object, Steps pairsSizeAndSeconds);
  static Routine ShakePos(Handle<Object> object, Steps pairsShiftsAndSeconds);
};
