/*
 * Reads an operation named in scene data into a target handle and an invoker, to be run on demand.
 * The operation is looked up and its argument checked while reading, so a mistake there is
 * reported with its place in the file and not when a button is pressed.
 */
#include "engine/scene/Action.h"

#include <fmt/core.h>

#include "engine/core/Guard.h"

namespace {

struct Call {
  Data target;  ///< Absent for the object's own operation.
  std::string operation;
  Data argument;
};

Call Parse(const Data& data) {
  Call call;
  std::string_view text = data.text();
  if (const std::size_t open = text.find('('); open != std::string_view::npos) {
    if (!text.ends_with(')')) data.Fail("expected Object.Operation or Object.Operation(argument)");
    // In "Pig.SetTrigger(talk)" open is 14 and the size 20, so the argument is the 4 characters
    // from 15 on. It is cut off before the search for the last dot, as it may hold dots itself.
    call.argument = data.WithText(text.substr(open + 1, text.size() - open - 2));
    text = text.substr(0, open);
  }
  const std::size_t dot = text.rfind('.');
  if (dot != std::string_view::npos) call.target = data.WithText(text.substr(0, dot));
  // Without a dot, npos + 1 wraps to 0 and the whole text is the operation.
  call.operation = text.substr(dot + 1);
  return call;
}

}  // namespace

void Action::operator()() const {
  if (!*this) return;
  Guard([&] { invoke_(object_ ? object_.get() : dynamic_cast<void*>(component_.get())); });
}

void Codec<Action>::Read(Action& action, const Data& data, const Scope& scope) {
  action = {};
  if (!data) return;
  const Call call = Parse(data);
  Object& target = call.target ? scope.Resolve(call.target) : scope.self();
  if (call.operation == "SetActive" && call.argument) {
    action.object_ = target;
    action.invoke_ = [active = call.argument.flag()](void* object) { static_cast<Object*>(object)->SetActive(active); };
    return;
  }
  for (const auto& component : target.components()) {
    const Description::Operation* operation = component->type().description.FindOperation(call.operation);
    if (operation == nullptr) continue;
    // The first component that knows the operation decides, and later ones are not tried.
    // "Finish()" carries an empty text, which counts as an argument.
    if (operation->takesArgument != static_cast<bool>(call.argument)) {
      data.Fail(fmt::format("{} takes {} argument", call.operation, operation->takesArgument ? "an" : "no"));
    }
    action.component_ = *component;
    action.invoke_ = operation->bind(call.argument);
    return;
  }
  data.Fail(fmt::format("'{}' has no operation '{}'", target.name(), call.operation));
}

// The invoker is handed its target at each call, so only the handles need to change.
void Codec<Action>::Redirect(Action& action, const Copies& copies) {
  ::Redirect(action.object_, copies);
  ::Redirect(action.component_, copies);
}
