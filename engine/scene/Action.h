#pragma once

#include "engine/scene/Object.h"

/// An operation that scene data has bound to a button or an animation event: `Director.Finish`, `Pig.SetTrigger(talk)`,
/// `Hint.SetActive(false)`. It does nothing when unset or when its target is gone.
class Action {
 public:
  explicit operator bool() const { return object_ || component_; }
  /// A failure of the operation is logged.
  void operator()() const;

 private:
  friend struct Codec<Action>;

  Handle<Object> object_;
  Handle<Component> component_;
  Description::Invoker invoke_;
};

template <>
struct Codec<Action> {
  static void Read(Action& action, const Data& data, const Scope& scope);
  static void Redirect(Action& action, const Copies& copies);
};
