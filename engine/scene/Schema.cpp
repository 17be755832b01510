/*
 * Applies type-erased descriptions to objects: it reads their fields from scene data, copies them,
 * and merges a base class's entries into a derived class's. It also keeps the linked list of
 * registered component names, which scene data is matched against.
 */
#include "engine/scene/Schema.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

// Constant-initialized, so registrations in other source files can link themselves in, whatever
// order those files are initialized in.
constinit const ComponentName* lastName = nullptr;

/// The last one wins, so that a class can redefine what it inherits.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
  return found != members.rend() ? &*found : nullptr;
}

[[noreturn]] void FailUnknownField(const Data& key, const std::vector<Description::Field>& fields) {
  std::vector<std::string_view> names;
  names.reserve(fields.size());
  for (const Description::Field& field : fields) names.emplace_back(field.name);
  key.Fail(fmt::format("unknown field '{}' (known: {})", key.text(), fmt::join(names, ", ")));
}

}  // namespace

const Description::Field* Description::FindField(std::string_view name) const { return FindNamed(fields, name); }

const Description::Operation* Description::FindOperation(std::string_view name) const {
  return FindNamed(operations, name);
}

void Description::Read(void* self, const Data& data, const Scope& scope) const {
  // Keys that no field claims are gathered for this one. With fields `hp` and the remainder, `{hp:
  // 3, x: 1}` sets `hp` to 3 and hands over `{x: 1}`; without a remainder, `x` fails.
  const Field* remainder = FindField("");
  std::vector<Data::Entry> remaining;
  for (const Data::Entry& entry : data.entries()) {
    if (const Field* field = FindField(entry.key.text())) {
      field->read(self, entry.value, scope);
    } else if (remainder != nullptr) {
      remaining.push_back(entry);
    } else {
      FailUnknownField(entry.key, fields);
    }
  }
  // Runs even if nothing was left over, so the remainder is then read from an empty map.
  if (remainder != nullptr) remainder->read(self, data.WithEntries(std::move(remaining)), scope);
}

// Walks the fields, not the data's keys, so it also catches a handle that was left out, which
// `Read` passes over.
void Description::RequireObjects(const Data& data, std::string_view whose) const {
  for (const Field& field : fields) {
    if (field.needsAnObject && !data[field.name]) {
      data[field.name].Fail(fmt::format("{}'s '{}' must name an object", whose, field.name));
    }
  }
}

// `self` and `original` may be the same: a nested record is assigned whole first, then passed here
// as both to redirect its handles.
void Description::Copy(void* self, void* original, const Copies& copies) const {
  for (const Field& field : fields) field.copy(self, original, copies);
}

void Description::Inherit(const Description& base, void* (*toBase)(void*)) {
  // Descriptions last as long as the program, so the wrappers can refer to the base's own.
  for (const Field& field : base.fields) {
    // A field described before `Extends` stays in force; appended after it, the base's would win
    // the search from the back.
    if (FindField(field.name) != nullptr) continue;
    // A `void*` carries no type and a base need not start at the object's own address, hence the
    // conversion before each call.
    const auto read = [&field, toBase](void* self, const Data& data, const Scope& scope) {
      field.read(toBase(self), data, scope);
    };
    const auto copy = [&field, toBase](void* self, void* original, const Copies& copies) {
      field.copy(toBase(self), toBase(original), copies);
    };
    fields.push_back({field.name, read, copy, field.needsAnObject});
  }
  for (const Operation& operation : base.operations) {
    const auto bind = [&operation, toBase](const Data& argument) -> Invoker {
      // The argument is read once, at binding; each later call only converts the pointer.
      return [call = operation.bind(argument), toBase](void* self) { call(toBase(self)); };
    };
    operations.push_back({operation.name, operation.takesArgument, bind});
  }
  // Replaces any order set so far, so `CreateOrder` counts only after `Extends`.
  createOrder = base.createOrder;
}

ComponentName::ComponentName(std::string_view name, const ComponentType& (*type)()) noexcept
    : name(name), type(type), next(lastName) {
  lastName = this;
}

const ComponentType& ComponentName::Find(const Data& name) {
  const ComponentName* found = nullptr;
  // Goes on after a match to detect a second one, so a duplicate name fails when it is looked up,
  // not when it is registered.
  for (const ComponentName* entry = lastName; entry != nullptr; entry = entry->next) {
    if (entry->name != name.text()) continue;
    if (found != nullptr) name.Fail(fmt::format("two components are registered as '{}'", name.text()));
    found = entry;
  }
  if (found == nullptr) name.Fail(fmt::format("unknown component or key '{}'", name.text()));
  return found->type();
}
