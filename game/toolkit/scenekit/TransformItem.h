#pragma once

#include <functional>

#include "engine/scene/Object.h"

/// Runs one move, one turn and one scaling at a time; a new one replaces the last of its kind. A target that is an
/// object is followed. `speed` is the share of the remaining way covered in a second, except where it says "Towards":
/// there it is units a second.
class TransformItem : public Component {
 public:
  void MoveToCorrectPlace(Handle<Object> from, Handle<Object> to, float speed);
  void MoveToCorrectPlaceTowards(Handle<Object> from, Handle<Object> to, float speed);
  /// `to` is an object or angles.
  template <class Target>
  void Rotate(Handle<Object> from, Target to, float speed) {
    Replace(curRotator, IeRotate(from, to, speed));
  }
  /// `to` is an object or a local scale.
  template <class Target>
  void Scale(Handle<Object> from, Target to, float speed) {
    Replace(curScaler, IeScale(from, to, speed));
  }

  void StopMover() { Stop(curMover, isInMoveNow); }
  void StopRotator() { Stop(curRotator, isInRotateNow); }
  void StopScale() { Stop(curScaler, isInScaleNow); }

  // The same for running on another component.
  Routine IeMoveToCorrectPlace(Handle<Object> from, Handle<Object> to, float speed);
  Routine IeMoveToCorrectPlaceTowards(Handle<Object> from, Handle<Object> to, float speed);
  Routine IeRotate(Handle<Object> from, Handle<Object> to, float speed);
  Routine IeRotate(Handle<Object> from, Vec3 to, float speed);
  Routine IeScale(Handle<Object> from, Handle<Object> to, float speed);
  Routine IeScale(Handle<Object> from, Vec3 to, float speed);

  bool isInMoveNow = false;
  bool isInRotateNow = false;
  bool isInScaleNow = false;

 private:
  using Aim = std::function<Vec3()>;

  void OnDisable() override;

  static void Stop(const RoutineHandle& current, bool& busy);
  void Replace(RoutineHandle& current, Routine routine);
  Routine TurnTo(Handle<Object> from, Aim to, float speed);
  Routine ScaleTo(Handle<Object> from, Aim to, float speed);

  RoutineHandle curMover, curRotator, curScaler;
};
