#pragma once

#include "engine/scene/Template.h"

/// The object that outlives every scene and carries the framework's services. It is built at first use.
class ServiceContainer {
 public:
  static Handle<Object> gameObject();

  template <class T>
  static Handle<T> AddComponent() {
    return gameObject()->Add<T>();
  }

  static Handle<Object> Instantiate(const Template& original);
  /// On the overlay "ServiceCanvas", which lies above all else: beneath what is there already, or on top.
  static Handle<Object> InstantiateUI(const Template& original, bool atBeginning);
};
