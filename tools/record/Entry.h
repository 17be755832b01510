#pragma once

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace record {

/// A YAML value that knows where it was written and what it belongs to, so that every complaint can say so.
class Entry {
 public:
  static Entry Load(const std::filesystem::path& file);

  Entry Named(std::string name) const { return {node_, file_, std::move(name)}; }
  std::string Origin() const;
  [[noreturn]] void Fail(std::string_view what) const;

  /// The items of a list.
  std::vector<Entry> Items() const;
  /// The values of a map, each named by its key.
  std::vector<Entry> Members() const;
  /// Fails on any field that is in neither list, and on one that is written twice.
  void Allow(std::initializer_list<std::string_view> fields, std::span<const std::string_view> more = {}) const;

  const std::string& Name() const { return name_; }
  bool IsList() const { return node_.IsSequence(); }
  bool IsMap() const { return node_.IsMap(); }
  bool Has(const std::string& field) const { return IsMap() && node_[field].IsDefined(); }
  /// A field that must be there.
  Entry operator[](const std::string& field) const;

  template <typename T>
  T As() const {
    T value{};
    if (!YAML::convert<T>::decode(node_, value)) Fail(fmt::format("cannot use the value '{}'", YAML::Dump(node_)));
    return value;
  }

  template <typename T>
  T Get(const std::string& field, T fallback) const {
    return Has(field) ? (*this)[field].As<T>() : fallback;
  }

 private:
  Entry(const YAML::Node& node, std::string file, std::string name)
      : node_(node), file_(std::move(file)), name_(std::move(name)) {}

  YAML::Node node_;
  std::string file_;
  std::string name_;
};

}  // namespace record
