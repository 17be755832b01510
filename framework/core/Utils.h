#pragma once

#include <exception>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"

enum class PlatformKind;

/// Small helpers that the whole framework shares.
class Utils {
 public:
  /// The one log line for a caught exception.
  static void LogException(const std::exception& e, std::string_view prefix);

  /// Runs `action`; if it fails, logs that under `prefix` and answers false.
  template <class Function>
  static bool Try(std::string_view prefix, Function&& action) {
    try {
      action();
      return true;
    } catch (const std::exception& e) {
      LogException(e, prefix);
      return false;
    }
  }

  static void SetCurrentTimeToPref(const std::string& prefKey);
  /// Whether more than `days` have gone by since that key was stamped; `defVal` if it holds no readable time.
  static bool HasTimePassed(const std::string& prefKey, double days, bool defVal);

  /// The speed that covers the way between two numbers or vectors in `duration`; 0 for no duration.
  template <class T>
  static float CalcMultiplier(const T& current, const T& target, float duration) {
    return duration == 0 ? 0 : glm::distance(current, target) / duration;
  }

  template <class T>
  static std::vector<T> CopyAndAddToEnd(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
  }

  template <class List>
  static void ShuffleThis(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[Random::Int(0, last + 1)]);
    }
  }

  /// One numbered line for each element.
  template <class Collection>
  static std::string EnumerableToString(const Collection& collection) {
    std::string text;
    int index = 0;
    for (const auto& element : collection) text += fmt::format("{}:\t{}\n", index++, element);
    return text;
  }

  template <class List>
  static std::string ConvertToString(const List& list) {
    return fmt::format("Length = {}\n{}", std::size(list), EnumerableToString(list));
  }

  template <class E>
  static void Add(std::set<std::string>& names, E value) {
    names.insert(EnumName(value));
  }

  template <class E>
  static E ToEnum(std::string_view text, E fallback) {
    return ParseEnum<E>(text).value_or(fallback);
  }

  static PlatformKind GetTargetPlatform();

  /// Drops the numeric character references, such as "&#39;".
  static std::string UnencodeHtml(std::string text);

  /// Lowers the Latin and the Russian capitals.
  static std::string ToLower(std::string_view text);
};
