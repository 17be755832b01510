#pragma once

#include "engine/scene/Object.h"

class Blueprint;

/// A content file that describes an object, to be made any number of times. As a field it is written as its path.
class Template {
 public:
  Template() = default;
  /// Empty if there is no such file; throws a `DataError` if it is malformed.
  static Template Find(const std::string& path);

  explicit operator bool() const { return blueprint_ != nullptr; }
  /// The file's name, which its instances take.
  const std::string& name() const;

  /// Makes one in the template's own local place under `parent`, or among the active scene's roots. `prepare` sees it
  /// with its fields set, before any create notice.
  Handle<Object> Instantiate(Handle<Object> parent = {}, const Callback<Object&>& prepare = {}) const;
  /// Shows `look` an instance that never comes to life, for reading what the template holds.
  void Inspect(const Callback<Object&>& look) const;

  bool operator==(const Template&) const = default;

 private:
  const Blueprint& blueprint() const;

  std::shared_ptr<const Blueprint> blueprint_;
};

DECLARE_CODEC(Template);
