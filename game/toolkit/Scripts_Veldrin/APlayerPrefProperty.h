#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/device/Store.h"
#include "game/toolkit/Scripts_Veldrin/ActionFunkExtender.h"

/// A value that lives in the store. The value given to a constructor is written only if none is there yet.
template <class T>
class APlayerPrefProperty {
 public:
  virtual ~APlayerPrefProperty() = default;

  T Value() const { return GetValue(); }
  T ToValueType() const { return Value(); }
  operator T() const { return Value(); }
  /// Raises the event also when the value is the same.
  void Set(const T& value) {
    SetValue(value);
    ActionFunkExtender::InvokeSafe(OnValueChanged, value);
  }
  virtual bool HasValue() const { return Store::Has(PrefsKey); }

  std::string ToString() const {
    if constexpr (std::is_enum_v<T>) {
      return EnumName(Value());
    } else if constexpr (requires { Value().ToString(); }) {
      return Value().ToString();
    } else {
      return fmt::format("{}", Value());
    }
  }

  /// The same value under the same key.
  bool Equals(const APlayerPrefProperty& other) const { return PrefsKey == other.PrefsKey && *this == other; }
  bool operator==(const APlayerPrefProperty& other) const { return Value() == other.Value(); }
  std::size_t GetHashCode() const { return std::hash<std::string>()(PrefsKey); }

  Multicast<void, T> OnValueChanged;
  const std::string PrefsKey;

 protected:
  explicit APlayerPrefProperty(std::string key) : PrefsKey(std::move(key)) {}

  virtual T GetValue() const = 0;
  virtual void SetValue(const T& value) = 0;
};
