#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/Utils.h"

/// Operations on lists. None changes the list that it is given.
class ExtensionsX {
 public:
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> list) {
    Utils::ShuffleThis(list);
    return list;
  }

  template <class T>
  static std::vector<T> Except(std::vector<T> list, const std::vector<T>& except) {
    std::erase_if(list, [&](const T& element) { return std::ranges::count(except, element) > 0; });
    return list;
  }
  template <class T>
  static std::vector<T> Except(std::vector<T> list, const std::type_identity_t<T>& except) {
    std::erase(list, except);
    return list;
  }

  /// Without its empty and dead handles.
  template <class T>
  static std::vector<T> ClearNulls(std::vector<T> list) {
    const std::size_t nulls = std::erase_if(list, [](const T& element) { return !element; });
    for (std::size_t count = 0; count < nulls; ++count) Log::Info("NULLL");
    return list;
  }

  // An empty list is logged and gives an empty value.
  template <class T>
  static T RandomOne(const std::vector<T>& list) {
    return HasElements(list) ? Random::Pick(list) : T();
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return HasElements(list) ? list.back() : T();
  }
  /// A random element, and if there is a choice not `previous`.
  template <class T>
  static T RandomOther(const std::vector<T>& list, const T& previous) {
    const std::vector<T> others = Except(list, previous);
    return RandomOne(others.empty() ? list : others);
  }

  /// Logs an error if it has none.
  template <class T>
  static bool HasElements(const std::vector<T>& list) {
    if (list.empty()) Log::Error("There is nothing to choose from in an empty list");
    return !list.empty();
  }

  /// "Apple (12)" and "12" give 12; a name without such a number gives 0.
  static int GetNumberFromName(std::string_view name);
};
