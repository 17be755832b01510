#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in a content file, worded `file:line: what is wrong`.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it was written. It never changes and is cheap to copy. Asking it for
/// what it is not throws a `DataError`.
class Data {
 public:
  struct Entry;

  Data() = default;
  static Data Parse(const std::string& yaml, const std::string& file);

  /// False when absent or written as `~`.
  explicit operator bool() const;
  bool isText() const;
  bool isList() const;
  bool isMap() const;

  const std::string& text() const;
  float number() const;
  int integer() const;
  bool flag() const;
  /// A single value counts as a list of one, and nothing as an empty list.
  std::span<const Data> items() const;
  /// In the file's order; nothing counts as an empty map.
  std::span<const Entry> entries() const;
  Data operator[](std::string_view key) const;

  /// Fails on any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  /// Maps are merged key by key, and `~` removes an entry; any other `changes` replace this.
  Data Merged(const Data& changes) const;
  /// A map that stands where this stands and has other entries.
  Data WithEntries(std::vector<Entry> entries) const;
  /// A text that stands where this stands: a piece of this one, say.
  Data WithText(std::string_view text) const;

  const std::string& file() const;
  /// The same for all copies, for caching what was made from it.
  const void* identity() const { return node_.get(); }
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  struct Node;
  class Parser;

  explicit Data(Node node);

  std::shared_ptr<const Node> node_;
};

struct Data::Entry {
  Data key, value;
};
