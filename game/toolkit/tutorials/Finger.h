#pragma once

#include "engine/animation/Animator.h"

/// Named as in the finger's animator.
// clang-format off
enum class FingerAnimations {
  Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap, Tap_Scaling,
  Point_Up, Point_Down, Point_Left, Point_Right,
  Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
  Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary,
  Twist_ClockWise, Twist_AntiClockWise, Shake, Clean, Wipe,
  None,
};
// clang-format on

enum class Directions { Up, Down, Left, Right };

/// The hand that shows a child what to do. `FingerManager` hands them out.
class Finger : public Component {
 public:
  static void Describe(Schema<Finger>& schema);

  bool isAvaliable() const { return avaliable; }
  void Ocupy() { avaliable = false; }
  /// Hides it and gives it back to the pool.
  void Release();

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  void Pause() { skeleton->speed = 0; }
  void Resume() { skeleton->speed = 1; }

  /// Plays one animation and then another, if there is one; `loop` is for the last of them.
  void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
  void SetAnimation(const std::string& anim, const std::string& anim2, bool loop);

  Handle<Animator> skeleton;
  /// Stops the tutorial that holds it.
  Callback<> stopUser;

 private:
  bool avaliable = true;
};
