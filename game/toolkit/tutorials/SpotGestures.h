/*
 * Shows gestures on one spot by playing a clip on the finger while an empty tween counts the time.
 * `SpotGesture` starts the clip in `DefineAnimation`, and places the finger and times the pass in
 * `CreateTweens`. Most gestures derived from it only choose a clip name and the length that goes
 * with it.
 */
#pragma once

#include "game/toolkit/tutorials/FingerUtils.h"
#include "game/toolkit/tutorials/TutorialPrimitiveBase.h"

// The gestures that are made on one spot. A spot given as an object is read once, when the gesture is built.
namespace Vyx_Tutorials {

enum class RotationType { ClockWise, CounterClockWise };
enum class ZoomType { In, Out };

/// Loops one animation, a pass for each of its lengths.
template <class T>
class SpotGesture : public TutorialPrimitive<T> {
 public:
  /// Keeps the finger on that object as it moves.
  T& SetParent(Handle<Object> followed) { return this->With(parent, followed); }

 protected:
  using Length = float FingerUtils::Lengths::*;

  // The length is kept as a member pointer and read only when the tween is built, so a gesture can
  // be made before the clips have been measured.
  SpotGesture(const Place& spot, std::string animation, Length length)
      : position_(spot.From(Vec3(0))), animation_(std::move(animation)), length_(length) {}

  void DefineAnimation() override { this->finger->SetAnimation(animation_, "", true); }
  Tween CreateTweens() override { return Stay(FingerUtils::lengths().*length_); }

  Tween Stay(float seconds) {
    this->finger->object().SetPosition(position_);
    // Without a parent the finger stays at `position_`. The lambda holds `this`, so the gesture
    // must outlive its tween.
    const auto follow = [this] {
      if (parent) this->finger->object().SetPosition(parent->position());
    };
    return this->tParams(this->Placeholder(seconds)).OnUpdate(follow);
  }

  Handle<Object> parent;

 private:
  Vec3 position_;
  std::string animation_;
  Length length_;
};

class Tap : public SpotGesture<Tap> {
 public:
  explicit Tap(const Place& spot, bool scaleWhileTap = false)
      : SpotGesture(spot, scaleWhileTap ? "Tap_Scaling" : "Tap", &FingerUtils::Lengths::TAP_ANIM_LENGTH) {}
};

class DoubleTap : public SpotGesture<DoubleTap> {
 public:
  explicit DoubleTap(const Place& spot)
      : SpotGesture(spot, "Double_Tap", &FingerUtils::Lengths::DOUBLE_TAP_ANIM_LENGTH) {}
};

class Point : public SpotGesture<Point> {
 public:
  // The enumerator's name completes the clip name, `Left` giving `Point_Left`, so renaming one
  // would break the lookup.
  Point(const Place& spot, Directions direction)
      : SpotGesture(spot, "Point_" + EnumName(direction), &FingerUtils::Lengths::POINT_ANIM_LENGTH) {}
};

class Shake : public SpotGesture<Shake> {
 public:
  explicit Shake(const Place& spot) : SpotGesture(spot, "Shake", &FingerUtils::Lengths::SHAKE_ANIM_LENGTH) {}
};

class Wipe : public SpotGesture<Wipe> {
 public:
  explicit Wipe(const Place& spot) : SpotGesture(spot, "Wipe", &FingerUtils::Lengths::WIPE_ANIM_LENGTH) {}
};

class Twist : public SpotGesture<Twist> {
 public:
  // The names are written out because `CounterClockWise` does not match the clip, which says
  // `AntiClockWise`.
  Twist(const Place& spot, RotationType type)
      : SpotGesture(spot, type == RotationType::ClockWise ? "Twist_ClockWise" : "Twist_AntiClockWise",
                    &FingerUtils::Lengths::TWIST_ANIM_LENGTH) {}
};

class Zoom : public SpotGesture<Zoom> {
 public:
  Zoom(const Place& spot, ZoomType type)
      : SpotGesture(spot, "Zoom_" + EnumName(type), &FingerUtils::Lengths::ZOOM_ANIM_LENGTH) {}

 private:
  Tween CreateTweens() override;
};

class TapNHold : public SpotGesture<TapNHold> {
 public:
  /// A negative duration holds without end.
  TapNHold(const Place& spot, float duration)
      : SpotGesture(spot, "Tap_Down", nullptr), duration(duration < 0 ? FingerUtils::kInfinity : duration) {}

 private:
  void DefineAnimation() override;
  // Must not fall back on the base version, which would read through the null length given to the
  // constructor.
  Tween CreateTweens() override;

  // In seconds: 2.5 is kept as it is, while -1 becomes `kInfinity`, which is 1000.
  float duration;
};

}  // namespace Vyx_Tutorials
