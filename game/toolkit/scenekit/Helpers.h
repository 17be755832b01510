#pragma once

#include "engine/scene/World.h"

/// Finds objects by name in all open scenes, active or not.
class Helpers {
 public:
  static Handle<Object> Find(std::string_view name) { return World::Find(name, Inactive::Include); }

  /// The first component of that type on an object of that name.
  template <class T>
  static Handle<T> Find(std::string_view name) {
    for (const Handle<T>& component : World::FindAll<T>(Inactive::Include)) {
      if (component->object().name() == name) return component;
    }
    return {};
  }

  /// All whose name contains `name`.
  static std::vector<Handle<Object>> FindAll(std::string_view name);
};
