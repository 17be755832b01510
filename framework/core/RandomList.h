#pragma once

#include <cstdlib>
#include <vector>

#include "framework/core/Utils.h"

/// A list that hands out all its elements in a shuffled order, again and again.
template <class T>
class RandomList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  explicit RandomList(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}

  /// The next element, or a default one from an empty list. It shuffles anew once the size has changed by two.
  T Get() {
    const int count = static_cast<int>(this->size());
    if (count == 0) return T();
    if (std::abs(last_shuffled_ - count) >= 2) {
      Utils::ShuffleThis(*this);
      last_shuffled_ = count;
      index_ = 0;
    }
    index_ = (index_ + 1) % count;
    return (*this)[index_];
  }

  void ForceShuffle() { last_shuffled_ = kNever; }
  /// Where the element that was handed out last stands.
  int index() const { return index_; }

 private:
  static constexpr int kNever = -3;

  int last_shuffled_ = kNever;
  int index_ = 0;
};
