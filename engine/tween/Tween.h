#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

class Motion;
class Object;
class TweenRun;

enum class LoopKind { Restart, ToAndFro, Incremental };
/// Whether a tween that is killed first jumps to its end and makes its completion calls.
enum class Completing { No, Yes };

/// A change over time, under way from the moment it is made (see Motions.h), also on an inactive object. It ends
/// quietly with its target or, having none, with the scene. Once it has ended every call on it does nothing. Awaiting
/// it waits until then.
///
///   Move(apple, bowl, 2).Eased(Ease::Linear).OnComplete({this, &Kitchen::Splash});
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  Tween(Handle<Object> target, float seconds, std::unique_ptr<Motion> motion);

  /// The default is `Ease::OutQuad`.
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  Tween Looped(int passes = kForever, LoopKind kind = LoopKind::Restart) const;
  /// Reads the seconds that it was given as units per second.
  Tween BySpeed(bool on = true) const;
  /// Runs whatever the time scale.
  Tween Unscaled(bool on = true) const;
  Tween WithId(std::string id) const;
  /// Gives it a target: it then ends with that object instead of the scene, and is found by it.
  Tween For(Handle<Object> target) const;

  // Each adds a callback. Write `{this, …}`, so that the callback ends with its component.
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  /// After each pass of a loop.
  Tween OnStep(Callback<> callback) const;
  Tween OnPause(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;
  /// On a path; the start is waypoint 0.
  Tween OnWaypoint(Callback<int> callback) const;

  /// Until it has completed or been killed.
  bool active() const;
  bool playing() const;
  void Pause() const;
  void Play() const;
  /// An endless one has no end to jump to, and just stops.
  void Kill(Completing completing = Completing::No) const;

  auto operator co_await() const {
    return Until([self = *this] { return !self.active(); });
  }

 protected:
  friend class Sequence;
  friend class Tweens;

  explicit Tween(Handle<TweenRun> run) : run_(run) {}

  template <class Change>
  Tween Changed(Change change) const;

  Handle<TweenRun> run_;
};

/// Tweens and calls on one timeline, linear by default. A tween that is added belongs to the sequence from then on.
class Sequence : public Tween {
 public:
  Sequence();

  /// After all that is there.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendPause(float seconds) const;
  Sequence AppendCall(Callback<> callback) const;
  Sequence InsertCall(float atSeconds, Callback<> callback) const;
};

/// Some or all of the tweens under way: `Tweens::Of(apple).Kill()`.
class Tweens {
 public:
  static Tweens All();
  static Tweens Of(Handle<Object> target);
  static Tweens WithId(std::string_view id);

  /// Answers those that were playing, so that just these can be played again.
  Tweens Pause() const;
  void Play() const;
  void Kill(Completing completing = Completing::No) const;
  int count() const { return static_cast<int>(tweens_.size()); }

 private:
  friend class Engine;

  template <class Test>
  static Tweens Where(Test test);
  static void UpdateAll();

  std::vector<Tween> tweens_;
};
