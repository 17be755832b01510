#pragma once

#include <functional>
#include <utility>

#include "engine/core/Startup.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"

/// What a type's `Describe` said, with the type itself erased.
struct Description {
  using Invoker = std::function<void(void* self)>;

  struct Field {
    std::string name;  ///< Empty for the field that takes all remaining keys.
    std::function<void(void* self, const Data&, const Scope&)> read;
    std::function<void(void* self, void* original, const Copies&)> copy;
    bool needsAnObject = false;  ///< A handle that a director's data must set.
  };

  struct Operation {
    std::string name;
    bool takesArgument;
    std::function<Invoker(const Data& argument)> bind;
  };

  void Read(void* self, const Data& data, const Scope& scope) const;
  /// Fails on a field that needs an object and is given none in `data`.
  void RequireObjects(const Data& data, std::string_view whose) const;
  void Copy(void* self, void* original, const Copies& copies) const;
  const Field* FindField(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;
  /// Takes over a base class's description; `toBase` finds the base within an object of this type.
  void Inherit(const Description& base, void* (*toBase)(void*));

  std::vector<Field> fields;
  std::vector<Operation> operations;
  int createOrder = 0;
};

template <class T>
const Description& DescriptionOf();

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};

/// Handed to `static void Describe(Schema<T>&)`, in which a component or a plain record names what scene data may set
/// and call. Cloning copies exactly these fields.
template <class T>
class Schema {
 public:
  explicit Schema(Description& description) : description_(description) {}

  template <class Value, class Owner>
  Schema& Field(std::string name, Value Owner::*member) {
    const auto read = [member](void* self, const Data& data, const Scope& scope) {
      Codec<Value>::Read(Self(self).*member, data, scope);
    };
    const auto copy = [member](void* self, void* original, const Copies& copies) {
      Redirect(Self(self).*member = Self(original).*member, copies);
    };
    description_.fields.push_back({std::move(name), read, copy, IsHandle<Value>::value});
    return *this;
  }

  /// Refuses a value of the field just named that `check` finds wrong. It is called as `check(self, data)` once the
  /// value is read, and fails the data.
  template <class Test>
  Schema& Check(Test check) {
    auto& read = description_.fields.back().read;
    read = [read = std::move(read), check](void* self, const Data& data, const Scope& scope) {
      read(self, data, scope);
      check(std::as_const(Self(self)), data);
    };
    return *this;
  }

  /// Lets the field just named be left without an object, which a director could not otherwise.
  Schema& Optional() {
    description_.fields.back().needsAnObject = false;
    return *this;
  }

  /// A member that is read from the map of all keys that no field claims.
  template <class Value>
  Schema& Remainder(Value T::*member) {
    return Field("", member);
  }

  /// An operation for buttons, animation events and calls by name. One that returns a routine is run.
  template <class Result, class Owner, class... Argument>
    requires(sizeof...(Argument) <= 1)
  Schema& Operation(std::string name, Result (Owner::*method)(Argument...)) {
    const auto bind = [method]([[maybe_unused]] const Data& argument) -> Description::Invoker {
      return [method, ... value = ReadAs<std::remove_cvref_t<Argument>>(argument)](void* self) {
        if constexpr (std::same_as<Result, Routine>) {
          Self(self).Run((Self(self).*method)(value...));
        } else {
          (Self(self).*method)(value...);
        }
      };
    };
    description_.operations.push_back({std::move(name), sizeof...(Argument) == 1, bind});
    return *this;
  }

  /// Takes over what a base class describes. A class without a `Describe` of its own does so by itself.
  template <class Base>
  Schema& Extends() {
    description_.Inherit(DescriptionOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(&Self(self)); });
    return *this;
  }

  /// Among the components that are made together, a lower order is created earlier. The default is 0.
  Schema& CreateOrder(int order) {
    description_.createOrder = order;
    return *this;
  }

  /// Fills in the description of `T` from the `Describe` that it has or inherits.
  template <class Described>
  void Apply(void (*describe)(Schema<Described>&)) {
    if constexpr (!std::same_as<Described, T>) {
      Extends<Described>();
    } else {
      if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) Extends<Component>();
      describe(*this);
    }
  }

 private:
  static T& Self(void* self) { return *static_cast<T*>(self); }

  Description& description_;
};

template <class T>
const Description& DescriptionOf() {
  static const Description kDescription = [] {
    Description description;
    Schema<T>(description).Apply(&T::Describe);
    return description;
  }();
  return kDescription;
}

/// A plain record with a `Describe` can be a field, or be read with `ReadAs`.
template <class T>
  requires requires { &T::Describe; }
struct Codec<T> {
  static void Read(T& record, const Data& data, const Scope& scope) { DescriptionOf<T>().Read(&record, data, scope); }
  static void Redirect(T& record, const Copies& copies) { DescriptionOf<T>().Copy(&record, &record, copies); }
};

struct ComponentType {
  std::unique_ptr<Component> (*make)();
  const Description& description;
};

template <class T>
const ComponentType& TypeOf() {
  static const ComponentType kType{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                   DescriptionOf<T>()};
  return kType;
}

/// The name by which scene data knows a component.
struct ComponentName {
  ComponentName(std::string_view name, const ComponentType& (*type)()) noexcept;

  /// Fails if no component, or more than one, has that name.
  static const ComponentType& Find(const Data& name);

  std::string_view name;
  const ComponentType& (*type)();
  const ComponentName* next;
};

/// In the component's source file, inside its namespace: `REGISTER_COMPONENT(WhaleTalk);`
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, name) \
  static const ComponentName ENGINE_JOIN(kComponentName, __LINE__)(name, &TypeOf<Type>)
