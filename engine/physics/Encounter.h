#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

/// Two colliders that touch. It is another encounter once either has been switched off and on.
class Encounter {
 public:
  Encounter(Collider& a, Collider& b) : first_(a), second_(b) {
    if (a.stint() > b.stint()) std::swap(first_, second_);
    stints_ = {first_->stint(), second_->stint()};
  }

  bool operator<(const Encounter& other) const { return stints_ < other.stints_; }
  bool IsAmong(const std::vector<Encounter>& sorted) const {
    return std::binary_search(sorted.begin(), sorted.end(), *this);
  }
  /// False when one of the two has been switched off or destroyed since.
  bool stands() const { return Present(first_) && Present(second_); }

  /// Tells each about the other, also if the first to hear switches one of them off.
  template <class Listener>
  void Tell(void (Listener::*notice)(Collider&)) const {
    first_->Tell(notice, *second_);
    second_->Tell(notice, *first_);
  }
  bool bothExist() const { return first_ && second_; }

 private:
  static bool Present(const Handle<Collider>& collider) {
    return collider && collider->live() && !collider->object().destroyed();
  }

  Handle<Collider> first_, second_;
  std::pair<int, int> stints_;
};
