#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"

/// The state behind a `Tween`: it turns the time gone by into passes, callbacks and its motion's share.
class TweenRun : public Tracked {
 public:
  TweenRun(Handle<Object> target, float seconds, std::unique_ptr<Motion> motion);

  bool active() const { return !ended_ && target && (!nested_ || (sequence_ && sequence_->active())); }
  bool nested() const { return nested_; }
  /// From now on only `sequence` moves it. Answers how long it takes there.
  float NestIn(TweenRun& sequence);

  void Advance();
  /// Goes to that time since it was made, delay included. Going back calls nobody.
  void Seek(double time);
  /// Goes back to before its start.
  void Rewind();
  void Kill(Completing completing);

  Handle<Object> target;
  std::unique_ptr<Motion> motion;
  std::string id;
  float seconds;
  float delay = 0;
  int passes = 1;
  LoopKind loopKind = LoopKind::Restart;
  Ease ease = Ease::OutQuad;
  bool bySpeed = false;
  bool unscaled = false;
  bool paused = false;
  Event<> onStart, onUpdate, onStep, onPause, onComplete;

 private:
  void Begin();
  int PassesDoneAt(double time) const;
  void FinishPass();
  void Show(int pass, float share);
  bool Backwards(int pass) const { return loopKind == LoopKind::ToAndFro && pass % 2 == 1; }

  Handle<TweenRun> sequence_;
  double elapsed_ = 0;
  int passesDone_ = 0;
  bool nested_ = false;
  bool begun_ = false;
  bool underWay_ = false;  ///< Has shown something since it was made or rewound.
  bool seeking_ = false;
  bool finishWanted_ = false;
  bool ended_ = false;
};
