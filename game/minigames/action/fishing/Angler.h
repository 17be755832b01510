#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/Polyline.h"
#include "engine/input/Gestures.h"

/// Tumka with her rod. A touch in the water casts a copy of the hook there, and whatever bites comes up with it: the
/// fish under the finger if there was one, else any that the hook meets. What becomes of the catch is each fishing
/// game's own business.
class Angler : public Component {
 public:
  static void Describe(Schema<Angler>& schema);

  /// Winds up for a cast, unless the point is above the water or a cast is under way.
  void MoveHook(Vec2 pos);
  /// Lets the hook fly.
  void Hook() { Run(MoveHook()); }
  /// Holds the fish under the hook until that is back at the rod.
  Routine CatchFish(Handle<Object> bitten);
  void ScaleFish();

  bool ReadyToCast() const { return isFishing; }
  bool MayBite(Handle<Object> fish) const { return !isFish && (!aim || aim == fish); }

 protected:
  struct Casting {
    float flightSeconds;  ///< From the rod to the point touched.
    bool onSwing;         ///< Whether the hook waits for the animator to call `Hook` at the swing.
  };

  explicit Angler(Casting casting) : casting(casting) {}

  void OnStart() override;

  virtual void ChangeRotationTumka(Vec2 touchPos) = 0;
  virtual void OnCast() = 0;
  virtual void CheckFish(Handle<Object> bitten) = 0;
  /// The hook is back, with `fish` on it if `isFish`. Sets `isFishing` when the next cast may start.
  virtual void WhaleEatFish() = 0;

  Handle<Object> tumka;
  Handle<Object> fish;  ///< On the hook, or else the last that was.
  bool isFishing = true;
  bool isFish = false;

 private:
  void Tap(const Gesture& gesture) { MoveHook(gesture.point); }
  Routine MoveHook();
  void ThrowHook();
  void TakeHookBack();
  Routine DrawRope();

  const Casting casting;
  Handle<Animator> tumkaAnimator;
  Handle<Object> hook, startHookPosition;
  Handle<Polyline> rope;

  Handle<Object> moveHook;
  Vec2 mouseTouchPosition;
  Handle<Object> aim;  ///< The fish that was touched, which the hook follows.
  bool isRope = false;
};
