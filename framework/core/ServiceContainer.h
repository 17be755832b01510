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
};
