#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

/// A handler that, unlike a `Callback`, can answer. It compares and ends with its target as a `Callback` does.
template <class Result, class... Args>
struct Delegate {
  template <std::invocable<Args...> Function>
  Delegate(Function function) : call(function), identity(function) {}

  template <class Target, class Method>
  Delegate(Target* target, Method method)
      : call(std::bind_front(method, target)),
        identity(target, method),
        ofComponent(std::derived_from<Target, Component>) {}

  bool operator==(const Delegate& other) const { return identity == other.identity; }

  std::function<Result(Args...)> call;
  Callback<Args...> identity;
  bool ofComponent = false;
};

/// Handlers in the order in which they are called.
template <class Result, class... Args>
using Multicast = std::vector<Delegate<Result, Args...>>;

/// Calls multicasts, empty or not. Nothing is caught: a handler that fails ends the call.
class ActionFunkExtender {
 public:
  template <class Result, class... Args>
  static bool HasSubscriptions(const Multicast<Result, Args...>& action) {
    return std::ranges::any_of(action, [](const auto& handler) { return !!handler.identity; });
  }

  /// Answers what the last handler answers, or an empty value. It works on a copy, which handlers cannot disturb.
  template <class Result, class... Args>
  static Result InvokeSafe(Multicast<Result, Args...> action, std::type_identity_t<Args>... args) {
    if constexpr (std::is_void_v<Result>) {
      for (const auto& handler : action) handler.identity(args...);
    } else {
      Result result{};
      for (const auto& handler : action) {
        if (handler.identity) result = handler.call(args...);
      }
      return result;
    }
  }

  template <class... Args>
  static void InvokeOnlyComponentHandlers(Multicast<void, Args...> action, std::type_identity_t<Args>... args) {
    std::erase_if(action, [](const auto& handler) { return !handler.ofComponent; });
    InvokeSafe(std::move(action), args...);
  }

  /// Removes it as often as it was added.
  template <class Handler>
  static void UnsubscribeSafe(std::vector<Handler>& action, const std::type_identity_t<Handler>& desubscriber) {
    std::erase(action, desubscriber);
  }
};
