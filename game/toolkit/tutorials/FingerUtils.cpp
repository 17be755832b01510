/*
 * Measures the finger's clips into one shared record, from which the gestures take their timing,
 * and starts clips on an animator: one alone or two in a row, at once or after a random delay.
 */
#include "game/toolkit/tutorials/FingerUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/tween/Motions.h"

void FingerUtils::Init(Handle<Animator> skeletonData) {
  const auto of = [&](std::string_view name) { return GetAnimLength(skeletonData, name); };
  Service<Lengths>() = {
      .SWIPE_ANIM_LEENGTH = of("Swipe_Up"),
      .TAP_ANIM_LENGTH = of("Tap"),
      .TAP_DOWN_ANIM_LENGTH = of("Tap_Down"),
      .TAP_UP_ANIM_LENGTH = of("Tap_Up"),
      .SHAKE_ANIM_LENGTH = of("Shake"),
      .ZOOM_ANIM_LENGTH = of("Zoom_In"),
      .DOUBLE_TAP_ANIM_LENGTH = of("Double_Tap"),
      .TWIST_ANIM_LENGTH = of("Twist_ClockWise"),
      .POINT_ANIM_LENGTH = of("Point_Up"),
      .WIPE_ANIM_LENGTH = of("Wipe"),
  };
}

// `FingerManager` has these measured before it makes its first finger, so a gesture that has been
// given one can read them.
const FingerUtils::Lengths& FingerUtils::lengths() { return Service<Lengths>(); }

float FingerUtils::GetAnimLength(Handle<Animator> skeletonData, std::string_view name) {
  if (!skeletonData)
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
  return skeletonData->ClipLength(name);
}

void FingerUtils::SetSkeletonAnimation(Handle<Animator> anim, const std::string& clip1, const std::string& clip2,
                                       bool delay, float delayFrom, float delayTo, bool loop) {
  if (!anim) return Log::Info("SetAnimation: Anim is null");
  if (delay) {
    // Passes `delay` as false, or the second call would wait again instead of playing.
    const auto later = [=] { SetSkeletonAnimation(anim, clip1, clip2, false, 0, 0, false); };
    After(Random::Range(delayFrom, delayTo), later).Unscaled();
  } else if (!clip1.empty()) {
    // The first clip loops only when nothing follows it. With `Tap_Down`, `Tap_Down_Idle` and
    // `loop` set, the press plays once and the idle repeats.
    anim->Play(clip1, {.at = 0, .loop = loop && clip2.empty()});
    if (!clip2.empty()) anim->Queue(clip2, {.loop = loop});
  }
}

void FingerUtils::SetAnimationAtRandomFrame(Handle<Animator> animationState, int trackIndex, std::string_view name,
                                            bool loop) {
  animationState->Play(name, {.layer = trackIndex, .at = Random::Value(), .loop = loop});
}
