/*
 * Gives each moving gesture its clips and its tween. A drag slides with the finger down, a swipe
 * moves straight to its end in the length of the swipe clip, and `DragNDrop` joins press, slide
 * and release in one sequence.
 */
#include "game/toolkit/tutorials/MovingGestures.h"

#include "game/toolkit/tutorials/FingerUtils.h"

namespace Vyx_Tutorials {
namespace {

// An exact diagonal counts as sideways and no movement as right: (3, 3) gives `Right`, (-2, 5)
// gives `Up`.
Directions MainDirection(Vec3 way) {
  if (std::abs(way.y) > std::abs(way.x)) return way.y >= 0 ? Directions::Up : Directions::Down;
  return way.x >= 0 ? Directions::Right : Directions::Left;
}

}  // namespace

void Drag::DefineAnimation() { finger->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true); }

Tween Drag::CreateTweens() {
  if (parent) finger->object().SetParent(parent);
  return Slide();
}

void DragNDrop::Pause() {
  tween.Pause();
  finger->Pause();
}

void DragNDrop::DefineAnimation() {
  finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
}

Tween DragNDrop::CreateTweens() {
  const FingerUtils::Lengths& lengths = FingerUtils::lengths();
  const auto letGo = [this] { finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false); };
  // The placeholders leave time for the press and release clips, so the slide waits until the
  // finger is down. `OnStep` sets the press again because a pass ends in `Idle`.
  return Sequence()
      .Append(Placeholder(lengths.TAP_DOWN_ANIM_LENGTH).OnStart(StartCallbacks(onStartCallbacks)))
      .Append(Slide().OnComplete(letGo))
      .Append(Placeholder(lengths.TAP_UP_ANIM_LENGTH))
      .OnPause(StartCallbacks(onPauseCallbacks))
      .OnStep([this] { DefineAnimation(); });
}

Swipe::Swipe(const Place& spot, Directions direction)
    : startPosition(spot.From(Vec3(0))), endPosition(startPosition), swipeAnimation("Swipe_" + EnumName(direction)) {}

// The clip name is worked out from both positions, so `swipeAnimation` must stay declared after
// them.
Swipe::Swipe(const Place& start, const Place& end)
    : startPosition(start.From(Vec3(0))),
      endPosition(end.From(Vec3(0))),
      swipeAnimation("Swipe_" + EnumName(MainDirection(endPosition - startPosition)) + "_Stationary") {}

void Swipe::Pause() {
  tween.Pause();
  finger->Pause();
}

Tween Swipe::CreateTweens() {
  finger->object().SetPosition(startPosition);
  return tParams(Move(finger, endPosition, FingerUtils::lengths().SWIPE_ANIM_LEENGTH));
}

}  // namespace Vyx_Tutorials
