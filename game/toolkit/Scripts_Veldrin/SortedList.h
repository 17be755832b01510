#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

/// A list kept in rising order. It does not take an item that ranks equal with one that it holds.
template <class T, class Less = std::less<>>
class SortedList {
 public:
  SortedList() = default;
  explicit SortedList(std::size_t capacity) { _collection.reserve(capacity); }
  explicit SortedList(std::vector<T> itemList) : _collection(std::move(itemList)) { Sort(); }

  void Add(const T& item) {
    const auto place = std::lower_bound(begin(), end(), item, Less());
    if (place == end() || Less()(item, *place)) _collection.insert(place, item);
  }

  /// Adds the item, or else finds its new place; answers its index.
  int Update(const T& item) {
    Contains(item) ? Sort() : Add(item);
    return IndexOfItem(item);
  }

  bool Remove(const T& item) { return std::erase(_collection, item) > 0; }
  void Clear() { _collection.clear(); }
  void Sort() { std::stable_sort(_collection.begin(), _collection.end(), Less()); }

  /// -1 if it is absent.
  int IndexOfItem(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& item) const { return IndexOfItem(item) >= 0; }
  const T& ElementAt(int index) const { return _collection.at(index); }
  int Count() const { return static_cast<int>(_collection.size()); }

  void CopyTo(std::vector<T>& array, std::size_t arrayIndex) const {
    for (const T& item : _collection) array.at(arrayIndex++) = item;
  }
  auto begin() const { return _collection.begin(); }
  auto end() const { return _collection.end(); }

 private:
  std::vector<T> _collection;
};
