#pragma once

#include "game/toolkit/Scripts_Veldrin/ActionFunkExtender.h"

/// A value that tells of every write, also of one that changes nothing.
template <class T>
class TransferableProp {
 public:
  explicit TransferableProp(T startValue = {}) : _value(std::move(startValue)) {}

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }
  void Set(const T& value) {
    _value = value;
    ActionFunkExtender::InvokeSafe(OnValueChanged, value);
  }

  bool operator==(const TransferableProp& other) const { return _value == other._value; }

  Multicast<void, T> OnValueChanged;

 private:
  T _value;
};
