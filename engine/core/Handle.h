#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <utility>

/// Tells whether a `Tracked` thing still exists.
class Lifetime {
 public:
  Lifetime() = default;

  bool alive() const { return slot_ != nullptr && *slot_ == id_; }
  /// Never reused; 0 for the lifetime of nothing.
  std::uint64_t id() const { return id_; }

 private:
  friend class Tracked;

  std::uint64_t* slot_ = nullptr;
  std::uint64_t id_ = 0;
};

/// Base of everything that a `Handle` can refer to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::uint64_t id() const { return lifetime_.id(); }
  const Lifetime& lifetime() const { return lifetime_; }

 protected:
  Tracked();
  ~Tracked();

  /// Kills all handles ahead of the destructor.
  void Expire() const { *lifetime_.slot_ = 0; }

 private:
  Lifetime lifetime_;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type, bool everSet);

/// A reference that does not own. It tests false once its target is gone, and using it then throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U& target) : target_(&target), lifetime_(target.lifetime()) {}
  template <std::derived_from<T> U>
  Handle(U* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
  /// For an interface that a tracked thing implements.
  Handle(T* target, const Lifetime& lifetime) : target_(target), lifetime_(target ? lifetime : Lifetime()) {}

  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Handle(const Handle<U>& other) : target_(other.get()), lifetime_(other.lifetime()) {}

  /// A component stands for its object wherever one is asked for.
  template <class U>
    requires(!std::same_as<U, T> && std::same_as<typename U::Carrier, T>)
  Handle(const Handle<U>& component) : Handle(component ? &component->object() : nullptr) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return lifetime_.alive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifetime_.alive()) ThrowDeadHandle(typeid(T), lifetime_.id() != 0);
    return *target_;
  }

  /// The same target as another type, or nothing if it is not one.
  template <class U>
  Handle<U> As() const {
    return {dynamic_cast<U*>(get()), lifetime_};
  }

  const Lifetime& lifetime() const { return lifetime_; }
  /// All dead handles equal the empty one.
  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};
