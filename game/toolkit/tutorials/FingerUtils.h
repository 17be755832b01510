#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "framework/core/Utils.h"

/// What the hint finger's gestures share.
class FingerUtils {
 public:
  /// In seconds. One length serves all directions of a gesture.
  struct Lengths {
    float SWIPE_ANIM_LEENGTH = 0;
    float TAP_ANIM_LENGTH = 0;
    float TAP_DOWN_ANIM_LENGTH = 0;
    float TAP_UP_ANIM_LENGTH = 0;
    float SHAKE_ANIM_LENGTH = 0;
    float ZOOM_ANIM_LENGTH = 0;
    float DOUBLE_TAP_ANIM_LENGTH = 0;
    float TWIST_ANIM_LENGTH = 0;
    float POINT_ANIM_LENGTH = 0;
    float WIPE_ANIM_LENGTH = 0;
  };

  /// Seconds that stand for no end.
  static constexpr float kInfinity = 1000;

  /// Measures the lengths.
  static void Init(Handle<Animator> skeletonData);
  static const Lengths& lengths();
  /// Throws without an animator.
  static float GetAnimLength(Handle<Animator> skeletonData, std::string_view name);

  /// Plays `clip1` and then `clip2`, if given; `loop` is for the last of them. With `delay` it does so once, after a
  /// random number of real seconds.
  static void SetSkeletonAnimation(Handle<Animator> anim, const std::string& clip1, const std::string& clip2,
                                   bool delay, float delayFrom, float delayTo, bool loop);
  static void SetAnimationAtRandomFrame(Handle<Animator> animationState, int trackIndex, std::string_view name,
                                        bool loop);

  static void KillAndClear(const Tween& tween) { tween.Kill(); }
  /// A sequence is completed first.
  static void KillAndClear(const Sequence& sequence) { sequence.Kill(Completing::Yes); }

  template <class List>
  static List Copy(const List& list) {
    return list;
  }

  template <class T>
  static std::vector<T> Shuffle(std::vector<T> list) {
    Utils::ShuffleThis(list);
    return list;
  }
};
