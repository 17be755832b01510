#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Service.h"

/// Values of any type that are kept for the run, by name.
class BufferManager {
 public:
  static void SetVar(const std::string& key, std::any value) { buffer()[key] = std::move(value); }
  static void RemoveVar(const std::string& key) { buffer().erase(key); }

  /// `defVar` unless the key holds a `T`.
  template <class T>
  static T GetVar(const std::string& key, T defVar = T()) {
    const auto found = buffer().find(key);
    const T* value = found != buffer().end() ? std::any_cast<T>(&found->second) : nullptr;
    return value != nullptr ? *value : defVar;
  }

 private:
  static std::map<std::string, std::any>& buffer() { return Service<BufferManager>().buffer_; }

  std::map<std::string, std::any> buffer_;
};
