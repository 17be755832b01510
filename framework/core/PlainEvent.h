#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "framework/core/Utils.h"

/// An event whose round ends at the first handler that fails. That is logged, and the handler stays.
template <class... Args>
class PlainEvent {
 public:
  explicit PlainEvent(std::string logPrefix) : logPrefix_(std::move(logPrefix)) {}

  void Add(Callback<Args...> handler) { handlers_.push_back(std::move(handler)); }
  void Remove(const Callback<Args...>& handler) { std::erase(handlers_, handler); }

  void Invoke(Args... args) const {
    Utils::Try(logPrefix_, [&] {
      for (const Callback<Args...>& handler : std::vector(handlers_)) handler(args...);
    });
  }

 private:
  std::string logPrefix_;
  std::vector<Callback<Args...>> handlers_;
};
