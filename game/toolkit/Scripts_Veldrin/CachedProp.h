#pragma once

#include "engine/core/Callback.h"

/// A value that is passed on to an action whenever it is written, the first one included.
template <class T>
class CachedProp {
 public:
  CachedProp(const T& startValue, Callback<const T&> setMethod) : _setMethod(std::move(setMethod)) { Set(startValue); }

  const T& Value() const { return _cachedValue; }
  operator const T&() const { return _cachedValue; }
  void Set(const T& value) {
    _setMethod(value);
    _cachedValue = value;
  }

  bool operator==(const CachedProp& other) const { return _cachedValue == other._cachedValue; }

 private:
  T _cachedValue{};
  Callback<const T&> _setMethod;
};
