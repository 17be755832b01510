#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

/// Shorthands for enumerations, tweens and animators.
class Extensions {
 public:
  template <class E>
  static int GetEnumSize(E /*anyValue*/ = {}) {
    return static_cast<int>(EnumValues<E>().size());
  }

  static void KillIfPlaying(const Tween& tween, bool complete) {
    tween.Kill(complete ? Completing::Yes : Completing::No);
  }

  /// In seconds; 0 if there is no such clip.
  static float GetClipLength(Handle<Animator> animator, std::string_view clipName) {
    return animator->ClipLength(clipName);
  }
  static const AnimationClip* GetClip(Handle<Animator> animator, std::string_view clipName) {
    return animator->FindClip(clipName);
  }
};
