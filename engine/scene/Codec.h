#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/resources/Data.h"

class Object;

/// Where the names in a piece of scene data are looked up.
class Scope {
 public:
  virtual ~Scope() = default;

  /// The object whose component is being read.
  virtual Object& self() const = 0;
  /// The object of that name or path; fails if there is not exactly one.
  virtual Object& Resolve(const Data& reference) const = 0;
};

/// The scope of data that belongs to no object, and so can refer to none.
const Scope& NoScope();

/// For cloning: the copy of each object and component, by the id of its original.
struct Copies {
  std::unordered_map<std::uint64_t, Tracked*> byOriginal;
};

/// How a field of type `T` is read from data: `static void Read(T&, const Data&, const Scope&)`. A type that holds
/// handles also has `static void Redirect(T&, const Copies&)`, which points a clone's handles at the clone's own parts.
template <class T>
struct Codec;

template <class T>
T ReadAs(const Data& data, const Scope& scope = NoScope()) {
  T value{};
  Codec<T>::Read(value, data, scope);
  return value;
}

template <class T>
void Redirect(T& value, const Copies& copies) {
  if constexpr (requires { Codec<T>::Redirect(value, copies); }) Codec<T>::Redirect(value, copies);
}

/// Declares the codec of a type that holds no handles; its `Read` is defined in a source file.
#define DECLARE_CODEC(Type)                                              \
  template <>                                                            \
  struct Codec<Type> {                                                   \
    static void Read(Type& value, const Data& data, const Scope& scope); \
  }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(float);
DECLARE_CODEC(std::string);
/// `[x, y]`, or one number for both.
DECLARE_CODEC(Vec2);
/// `[x, y, z]`, `[x, y]` (which leaves z as it is), or one number for all three.
DECLARE_CODEC(Vec3);
/// `[left, bottom, right, top]`.
DECLARE_CODEC(Rect);
/// `"#rrggbb"` or `"#rrggbbaa"`.
DECLARE_CODEC(Color);
std::optional<Color> ParseColor(std::string_view written);

template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(E& value, const Data& data, const Scope&) {
    const std::optional<E> parsed = ParseEnum<E>(data.text());
    if (!parsed) data.Fail("'" + data.text() + "' is no " + TypeName(typeid(E)));
    value = *parsed;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Data& data, const Scope& scope) {
    list.clear();
    for (const Data& item : data.items()) list.push_back(ReadAs<T>(item, scope));
  }
  static void Redirect(std::vector<T>& list, const Copies& copies) {
    if constexpr (!std::is_arithmetic_v<T>) {
      for (T& item : list) ::Redirect(item, copies);
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Data& data, const Scope& scope) {
    value = data ? std::optional(ReadAs<T>(data, scope)) : std::nullopt;
  }
  static void Redirect(std::optional<T>& value, const Copies& copies) {
    if (value) ::Redirect(*value, copies);
  }
};
