#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/routine/Routine.h"

class Object;
struct ComponentType;
template <class T>
class Schema;

/// A behaviour or a property of an object. The engine calls the `On…` notices; a failure in one is logged and ends
/// only that notice. A constructor only sets defaults, since a component may be built and never come to life.
class Component : public Tracked {
 public:
  /// Lets a handle to a component stand for one to its object.
  using Carrier = Object;

  virtual ~Component() = default;
  static void Describe(Schema<Component>& schema);

  Object& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object, and not being destroyed.
  bool live() const { return live_ && !destroyed_; }

  /// Removes this component alone, at the end of the frame or that many seconds later.
  void Destroy(float delay = 0);
  bool destroyed() const { return destroyed_; }

  /// Runs the first step at once. Routines go on while the component is disabled, and end when its object is
  /// deactivated; none starts on an inactive object.
  RoutineHandle Run(Routine routine, std::string name = {});
  void StopRoutine(std::string_view name);
  void StopRoutines();

  /// Calls back after that many seconds of game time, also on an inactive object. Equal delays keep their order.
  void CallAfter(float seconds, Callback<> callback, std::string name = {});
  /// The same for an operation that `Describe` names; that is also the call's name.
  void CallAfter(float seconds, const std::string& operation);
  void CallEvery(float period, float firstAfter, Callback<> callback, std::string name = {});
  void CallEvery(float period, float firstAfter, const std::string& operation);
  void CancelCall(std::string_view name);
  void CancelCalls();
  bool IsCallPending(std::optional<std::string_view> name = std::nullopt) const;

 protected:
  /// Once, inside the call that makes it, with its fields set; also on an inactive object.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update in which it is live.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Notices;

  enum Recurring { kPhysicsStep, kUpdate, kLateUpdate, kRecurringCount };

  // A component that does not override one of these drops out of that list at the first call.
  virtual void OnPhysicsStep() { ignores_[kPhysicsStep] = true; }
  virtual void OnUpdate() { ignores_[kUpdate] = true; }
  virtual void OnLateUpdate() { ignores_[kLateUpdate] = true; }

  void Create();
  /// Sends the enable or disable notice, if one is due.
  void Refresh();
  void Finish();
  Callback<> Operation(const std::string& name);

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool ranRoutines_ = false;
  bool ignores_[kRecurringCount] = {};
};
