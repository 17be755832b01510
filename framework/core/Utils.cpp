/*
 * Holds helpers for failures, stored times and text. `SetCurrentTimeToPref` writes a marked tick
 * count as decimal text, and `HasTimePassed` reads it back through `StoredTicks`, which strips the
 * marks.
 */
#include "framework/core/Utils.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "framework/core/CatchedException.h"
#include "framework/core/NextFrameCall.h"

namespace {

// A stored time counts ticks of 100 ns since the year 1. Its two top bits are marks, and the highest is always set.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr double kTicksPerDay = 864e9;
constexpr std::int64_t kTicksIn1970 = 621'355'968'000'000'000;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr std::int64_t kLocalTimeMark = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

std::int64_t TicksNow() { return kTicksIn1970 + Time::WallMilliseconds() * kTicksPerMillisecond; }

std::optional<std::int64_t> StoredTicks(const std::string& key) {
  const std::string text = Store::GetText(key);
  std::int64_t stamp = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // The whole text must be a number: an empty one, or one like "12a", counts as nothing stored.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return stamp & kTickBits;
}

}  // namespace

void Utils::LogException(const std::exception& e, std::string_view prefix) {
  ReportFailure(CatchedException(prefix, e));
}

void Utils::SetCurrentTimeToPref(const std::string& prefKey) {
  // The mark is the sign bit, so the stored number is negative.
  Store::Set(prefKey, std::to_string(TicksNow() | kLocalTimeMark));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& prefKey, double days, bool defVal) {
  const std::optional<std::int64_t> stored = StoredTicks(prefKey);
  if (!stored) return defVal;
  const double delay = days * kTicksPerDay;
  const double due = static_cast<double>(*stored) + delay;
  // A due time outside the calendar gives the default, as an unreadable stamp does.
  if (due < 0 || due > static_cast<double>(kLastTick)) return defVal;
  // Subtracted as integers first, since a double cannot hold tick counts of this size exactly.
  // Exactly one day after the stamp, a delay of 1 has not yet passed.
  return static_cast<double>(TicksNow() - *stored) > delay;
}

PlatformKind Utils::GetTargetPlatform() { return Device::Profile().platform; }

// Cuts out everything from "&#" through the next ";" and puts nothing in its place: "Tom&#39;s"
// becomes "Toms". Named references such as "&amp;" stay, as does a "&#" with no ";" after it.
std::string Utils::UnencodeHtml(std::string text) {
  for (std::size_t start = text.find("&#"); start != std::string::npos; start = text.find("&#", start)) {
    const std::size_t end = text.find(';', start);
    if (end == std::string::npos) break;
    text.erase(start, end + 1 - start);
  }
  return text;
}

std::string Utils::ToLower(std::string_view text) {
  std::string lower(text);
  for (std::size_t index = 0; index < lower.size(); ++index) {
    char& byte = lower[index];
    if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    // A lead byte at the very end has no second byte to read and is left alone.
    if (byte != '\xD0' || index + 1 == lower.size()) continue;

    // A two-byte letter from U+0400 on: Ѐ to Џ lie 0x50 below their small letters, А to Я 0x20.
    int letter = 0x400 + (lower[++index] & 0x3F);
    if (letter < 0x430) letter += letter < 0x410 ? 0x50 : 0x20;
    // The lead byte may change too: Р, U+0420 or D0 A0, becomes U+0440, which is D1 80. The length
    // stays the same.
    byte = static_cast<char>(0xC0 | letter >> 6);
    lower[index] = static_cast<char>(0x80 | (letter & 0x3F));
  }
  return lower;
}
