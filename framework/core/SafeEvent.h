#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/core/Utils.h"

/// An event that lists each handler once, and logs and drops one that fails. While it is being invoked, a handler that
/// is added waits for the next time and one that is removed is not called.
template <class... Args>
class SafeEvent {
 public:
  using Handler = Callback<Args...>;

  void Add(Handler handler) {
    std::erase_if(handlers_, [](const Handler& listed) { return !listed; });
    if (handler && !Contains(handler)) handlers_.push_back(std::move(handler));
  }
  void Remove(const Handler& handler) { std::erase(handlers_, handler); }
  void Clear() { handlers_.clear(); }

  int Count() const {
    return static_cast<int>(std::ranges::count_if(handlers_, [](const Handler& listed) { return !!listed; }));
  }
  explicit operator bool() const { return Count() > 0; }

  void Invoke(Args... args) {
    for (const Handler& handler : std::vector(handlers_)) {
      if (Contains(handler) && !Call(handler, args...)) Remove(handler);
    }
  }

  /// Afterwards only the handlers that were added meanwhile are left.
  void InvokeAndClear(Args... args) {
    for (const Handler& handler : std::exchange(handlers_, {})) Call(handler, args...);
  }

 private:
  bool Contains(const Handler& handler) const { return std::ranges::count(handlers_, handler) > 0; }

  static bool Call(const Handler& handler, Args... args) {
    return Utils::Try("SafeEvent", [&] { handler(args...); });
  }

  std::vector<Handler> handlers_;
};
