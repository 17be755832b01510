#pragma once

#include <vector>

#include "engine/core/Handle.h"

/// The living things of one kind, in the order in which they joined: `Service<Roster<Camera>>()`.
template <class T>
class Roster {
 public:
  void Add(Handle<T> member) { members_.push_back(member); }

  /// Members that join during the visit wait for the next one.
  template <class Visit>
  void ForEach(Visit&& visit) {
    if (depth_ == 0) std::erase_if(members_, [](const Handle<T>& member) { return !member; });
    const Nesting nesting(depth_);
    for (std::size_t index = 0, count = members_.size(); index < count; ++index) {
      if (T* member = members_[index].get()) visit(*member);
    }
  }

 private:
  struct Nesting {
    explicit Nesting(int& depth) : depth(++depth) {}
    ~Nesting() { --depth; }
    int& depth;
  };

  std::vector<Handle<T>> members_;
  int depth_ = 0;
};
