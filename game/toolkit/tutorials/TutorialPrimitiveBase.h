#pragma once

#include "engine/tween/Motions.h"
#include "game/toolkit/tutorials/Finger.h"

/// One gesture of the hint finger: an animation, and a tween that times it or moves the hand.
class TutorialPrimitiveBase {
 public:
  virtual ~TutorialPrimitiveBase() = default;

  void SetFinger(Handle<Finger> newFinger) { finger = newFinger; }
  /// From its start. `then` follows the completion callbacks if it plays to its end.
  void Play(Callback<> then = {});
  /// Runs no callbacks.
  void Kill() { tween.Kill(); }
  /// Freezes the hand; most gestures go on counting their time.
  virtual void Pause() { finger->Pause(); }
  /// Ends it now, and runs its completion callbacks.
  void Complete();

  void AddUpdateCallback(Callback<> callback) { onUpdateCallbacks.push_back(std::move(callback)); }

 protected:
  using Callbacks = std::vector<Callback<>>;

  virtual void DefineAnimation() = 0;
  /// Places the finger, and makes the tween of one pass.
  virtual Tween CreateTweens() = 0;

  /// A tween that only takes time.
  static Tween Placeholder(float seconds) { return Animate(0, 1, seconds, {}); }
  /// Gives a tween the start callbacks, the ease and the pace.
  Tween tParams(const Tween& pass);
  /// Something that runs the list as it then stands.
  static Callback<> StartCallbacks(const Callbacks& list);

  Callbacks onStartCallbacks, onCompleteCallbacks, onStepCompleteCallbacks;
  Callbacks onPauseCallbacks, onUpdateCallbacks, onWaypointChangeCallbacks;
  int loops = 1;
  LoopKind loopType = LoopKind::Restart;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool speedBased = false;
  bool unscaledTime = false;
  Handle<Finger> finger;
  Tween tween;
};

/// The settings of a gesture `T`, which chain: `Tap(apple).SetLoops(-1).SetDelay(2)`.
template <class T>
class TutorialPrimitive : public TutorialPrimitiveBase {
 public:
  T& OnStart(Callback<> callback) { return Append(onStartCallbacks, callback); }
  T& OnComplete(Callback<> callback) { return Append(onCompleteCallbacks, callback); }
  /// After each pass.
  T& OnStepComplete(Callback<> callback) { return Append(onStepCompleteCallbacks, callback); }
  T& OnPause(Callback<> callback) { return Append(onPauseCallbacks, callback); }
  T& OnUpdate(Callback<> callback) { return Append(onUpdateCallbacks, callback); }
  T& OnWayPointChange(Callback<> callback) { return Append(onWaypointChangeCallbacks, callback); }

  /// -1 is for ever.
  T& SetLoops(int cycles, LoopKind type = LoopKind::Restart) {
    loopType = type;
    return With(loops, cycles);
  }
  T& SetDelay(float seconds) { return With(delay, seconds); }
  T& SetEase(Ease newEase) { return With(ease, newEase); }
  /// Reads its duration as units a second.
  T& SetSpeedBase() { return With(speedBased, true); }
  T& SetUpdate(bool unscaled) { return With(unscaledTime, unscaled); }

 protected:
  template <class Value>
  T& With(Value& setting, const Value& value) {
    setting = value;
    return static_cast<T&>(*this);
  }

 private:
  T& Append(Callbacks& list, const Callback<>& callback) {
    list.push_back(callback);
    return static_cast<T&>(*this);
  }
};
