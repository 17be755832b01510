#pragma once

#include <memory>
#include <vector>

/// The state behind the static facades. The running engine owns one set, so each test starts clean.
class Services {
 public:
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  void EndAll();

  template <class T>
  static T& Get() {
    static const std::size_t kIndex = NewIndex();
    if (void* found = Find(kIndex)) return *static_cast<T*>(found);
    return *static_cast<T*>(Keep(kIndex, {new T(), [](void* service) { delete static_cast<T*>(service); }}));
  }

 private:
  using Owner = std::unique_ptr<void, void (*)(void*)>;

  static std::size_t NewIndex();
  static void* Find(std::size_t index) {
    return current_ != nullptr && index < current_->byIndex_.size() ? current_->byIndex_[index] : nullptr;
  }
  static void* Keep(std::size_t index, Owner service);

  static inline Services* current_ = nullptr;
  std::vector<void*> byIndex_;
  std::vector<Owner> owned_;
};

/// The running engine's one `T`, made at first use. Main thread only.
template <class T>
T& Service() {
  return Services::Get<T>();
}
