#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"

/// Something to call later. Callbacks to the same method of the same target, or to the same function, are equal; one
/// made from a lambda equals only its own copies. A callback to a `Tracked` target ends with it.
///
///   Callback<int> a{this, &Basket::Count};      Callback<int> b{this, [this](int n) { apples += n; }};
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
  Callback(Function function) : call_(std::make_shared<Call>(function)) {
    if constexpr (std::is_pointer_v<Function>) Identify(function);
  }

  template <class Target, class Function>
  Callback(Target* target, Function function) : target_(target) {
    if constexpr (std::derived_from<Target, Tracked>) owner_ = target->lifetime();
    if constexpr (std::is_member_function_pointer_v<Function>) {
      call_ = std::make_shared<Call>([target, function](Args... args) { (target->*function)(args...); });
      Identify(function);
    } else {
      call_ = std::make_shared<Call>(std::move(function));
    }
  }

  /// False when empty or when its target is gone; calling it then does nothing.
  explicit operator bool() const { return call_ && (owner_.id() == 0 || owner_.alive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto call = call_;  // The call may overwrite this very callback.
    (*call)(args...);
  }

  bool operator==(const Callback& other) const {
    if (method_ == Method()) return call_ == other.call_;
    return method_ == other.method_ && target_ == other.target_ && owner_.id() == other.owner_.id();
  }

 private:
  using Call = std::function<void(Args...)>;
  using Method = std::array<std::uintptr_t, 2>;

  template <class Pointer>
  void Identify(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof method_);
    std::memcpy(method_.data(), &pointer, sizeof pointer);
  }

  std::shared_ptr<Call> call_;
  const void* target_ = nullptr;
  Method method_{};
  Lifetime owner_;
};
