/*
 * Stores a date as one int per field, under the key plus a suffix, such as "start_year" for
 * "start". One table drives writing, reading and range checks, so they cannot drift apart.
 */
#include "game/toolkit/Scripts_Veldrin/PlayerPrefsDateTime.h"

#include <chrono>

namespace {

struct Field {
  const char* suffix;
  int CalendarTime::*value;
  int lowest, highest;
};

constexpr Field kFields[] = {
    {"_year", &CalendarTime::year, 1, 9999},
    {"_month", &CalendarTime::month, 1, 12},
    {"_day", &CalendarTime::day, 1, 31},
    {"_hour", &CalendarTime::hour, 0, 23},
    {"_minutes", &CalendarTime::minute, 0, 59},
    {"_seconds", &CalendarTime::second, 0, 59},
    {"_milliSeconds", &CalendarTime::millisecond, 0, 999},
};

}  // namespace

bool CalendarTime::IsValid() const {
  const auto inRange = [this](const Field& field) {
    return this->*field.value >= field.lowest && this->*field.value <= field.highest;
  };
  // The ranges alone would let February 30 pass; the calendar check refuses it, and allows
  // February 29 only in leap years.
  return std::ranges::all_of(kFields, inRange) && (std::chrono::year(year) / month / day).ok();
}

std::string CalendarTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

PlayerPrefsDateTime::PlayerPrefsDateTime(std::string key, const CalendarTime& value)
    : APlayerPrefProperty(std::move(key)), default_(value) {
  // Also replaces a stored date that is incomplete or impossible, as `HasValue` is false for it.
  if (!HasValue()) SetValue(value);
}

void PlayerPrefsDateTime::SetValue(const CalendarTime& value) {
  for (const Field& field : kFields) Store::Set(PrefsKey + field.suffix, value.*field.value);
}

std::optional<CalendarTime> PlayerPrefsDateTime::Stored() const {
  CalendarTime time;
  // -1 lies below every lowest value, so a single absent field makes the whole date invalid.
  for (const Field& field : kFields) time.*field.value = Store::GetInt(PrefsKey + field.suffix, -1);
  return time.IsValid() ? std::optional(time) : std::nullopt;
}
