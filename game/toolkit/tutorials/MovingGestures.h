#pragma once

#include "game/toolkit/tutorials/TutorialPrimitiveBase.h"

// The gestures that carry the finger along. A place given as an object is read once, when the gesture is built.
namespace Vyx_Tutorials {

/// Follows a path from its first point. Without any point it throws.
template <class T>
class PathGesture : public TutorialPrimitive<T> {
 public:
  PathGesture(std::vector<Place> points, float duration, PathShape type = PathShape::Smooth,
              PathFacing mode = PathFacing::Unchanged)
      : start_(points.at(0).From(Vec3(0))), points_(std::move(points)), duration_(duration), path_{type, mode} {
    if (points_.size() > 1) points_.erase(points_.begin());
  }
  PathGesture(const Place& start, const Place& end, float duration, PathShape type = PathShape::Smooth,
              PathFacing mode = PathFacing::Unchanged)
      : PathGesture({start, end}, duration, type, mode) {}

  T& SetPathType(PathShape type) { return this->With(path_.shape, type); }
  T& SetPathMode(PathFacing mode) { return this->With(path_.facing, mode); }

 protected:
  Tween Slide() {
    this->finger->object().SetPosition(start_);
    const auto passed = [call = this->StartCallbacks(this->onWaypointChangeCallbacks)](int) { call(); };
    return this->tParams(FollowPath(this->finger, points_, duration_, path_)).OnWaypoint(passed);
  }

 private:
  Vec3 start_;
  std::vector<Place> points_;
  float duration_;
  PathOptions path_;
};

/// The finger is down all the way.
class Drag : public PathGesture<Drag> {
 public:
  using PathGesture::PathGesture;

  /// Lets the finger ride on that object until it is released.
  Drag& SetParent(Handle<Object> carrier) { return With(parent, carrier); }

 private:
  void DefineAnimation() override;
  Tween CreateTweens() override;

  Handle<Object> parent;
};

/// Presses, drags and lets go.
class DragNDrop : public PathGesture<DragNDrop> {
 public:
  using PathGesture::PathGesture;

  /// Here, after each pass.
  DragNDrop& OnWayPointChange(Callback<> callback) { return OnStepComplete(std::move(callback)); }
  void Pause() override;

 private:
  void DefineAnimation() override;
  Tween CreateTweens() override;
};

class Swipe : public TutorialPrimitive<Swipe> {
 public:
  /// On the spot: only the animation moves the hand.
  Swipe(const Place& spot, Directions direction);
  Swipe(const Place& start, const Place& end);

  void Pause() override;

 private:
  void DefineAnimation() override { finger->SetAnimation(swipeAnimation, "", true); }
  Tween CreateTweens() override;

  Vec3 startPosition, endPosition;
  std::string swipeAnimation;
};

}  // namespace Vyx_Tutorials
