#pragma once

#include <optional>

#include "engine/core/Names.h"
#include "game/toolkit/Scripts_Veldrin/APlayerPrefProperty.h"

/// A moment as a calendar and a clock show it.
struct CalendarTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

  bool IsValid() const;
  std::string ToString() const;
  bool operator==(const CalendarTime&) const = default;
};

/// A date stored as seven ints. If any is absent or they make no date, it reads as the constructor's value.
class PlayerPrefsDateTime final : public APlayerPrefProperty<CalendarTime> {
 public:
  PlayerPrefsDateTime(std::string key, const CalendarTime& value);

  bool HasValue() const override { return Stored().has_value(); }

 private:
  CalendarTime GetValue() const override { return Stored().value_or(default_); }
  void SetValue(const CalendarTime& value) override;

  std::optional<CalendarTime> Stored() const;

  CalendarTime default_;
};
