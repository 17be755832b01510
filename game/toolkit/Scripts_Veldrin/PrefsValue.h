/*
 * Maps a typed value to a single store entry, choosing the store's accessor at compile time: text
 * and floats go in as they are, the rest as ints.
 */
#pragma once

#include "engine/core/Names.h"
#include "game/toolkit/Scripts_Veldrin/APlayerPrefProperty.h"

/// A stored property that takes one key. Flags and enumerations are stored as ints.
template <class T>
class PrefsValue final : public APlayerPrefProperty<T> {
 public:
  PrefsValue(std::string key, const T& value) : APlayerPrefProperty<T>(std::move(key)) {
    // Calls `SetValue` directly, so no event is raised.
    if (!this->HasValue()) SetValue(value);
  }

 private:
  T GetValue() const override {
    if constexpr (std::same_as<T, std::string>) {
      return Store::GetText(this->PrefsKey);
    } else if constexpr (std::same_as<T, float>) {
      return Store::GetFloat(this->PrefsKey);
    } else if constexpr (std::same_as<T, bool>) {
      // Only 1 reads as true; 0 or 2 reads as false.
      return Store::GetInt(this->PrefsKey) == 1;
    } else {
      // Enumerations come back by number, so renumbering the enumerators changes what stored
      // values mean.
      return static_cast<T>(Store::GetInt(this->PrefsKey));
    }
  }

  void SetValue(const T& value) override {
    // `bool` is integral too, so true is written as the 1 that `GetValue` looks for.
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      Store::Set(this->PrefsKey, static_cast<int>(value));
    } else {
      Store::Set(this->PrefsKey, value);
    }
  }
};

using PrefsBool = PrefsValue<bool>;
using PrefsInt = PrefsValue<int>;
using PrefsFloat = PrefsValue<float>;
using PrefsString = PrefsValue<std::string>;
template <class E>
  requires std::is_enum_v<E>
using PrefsEnum = PrefsValue<E>;
