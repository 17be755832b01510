#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Guard.h"

/// An ordered list of callbacks. While it is being raised, one that is added waits for the next time and one that is
/// removed is not called. A callback that fails is logged, and the rest still run.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> callback) {
    if (depth_ == 0) std::erase_if(callbacks_, [](const auto& listed) { return !listed; });
    callbacks_.push_back(std::move(callback));
  }

  /// Removes the first equal callback.
  void Remove(const Callback<Args...>& callback) {
    const auto found = std::find(callbacks_.begin(), callbacks_.end(), callback);
    if (found != callbacks_.end()) *found = nullptr;
  }

  void Clear() { std::fill(callbacks_.begin(), callbacks_.end(), nullptr); }

  bool Contains(const Callback<Args...>& callback) const {
    return callback && std::find(callbacks_.begin(), callbacks_.end(), callback) != callbacks_.end();
  }

  bool empty() const {
    return std::all_of(callbacks_.begin(), callbacks_.end(), [](const auto& listed) { return !listed; });
  }

  void Raise(Args... args) {
    ++depth_;
    for (std::size_t index = 0, count = callbacks_.size(); index < count; ++index) {
      Guard([&] { callbacks_[index](args...); });
    }
    --depth_;
  }

 private:
  std::vector<Callback<Args...>> callbacks_;
  int depth_ = 0;
};
