#pragma once

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/resources/Resources.h"
#include "framework/core/ServiceContainer.h"

/// Base of a component of which there is one for the whole run, made on demand under the service container. `T` is the
/// deriving class. A second one removes itself.
template <class T>
class AgentObject : public Component {
 public:
  /// Nothing until it has been made.
  static Handle<T> agent() { return Service<Registered>().agent; }

  using Component::Destroy;
  /// Destroys any object but the container.
  static void Destroy(Handle<Object> obj, float delay = 0) {
    if (obj == ServiceContainer::gameObject()) return Log::Error("It is impossible to destroy a service container!");
    obj->Destroy(delay);
  }

 protected:
  /// An override calls this first.
  void OnCreate() override {
    if (agent()) return Destroy();
    SetAgent(static_cast<T*>(this));
  }

  void OnDestroy() override {
    if (agent().get() == this) SetAgent({});
  }

  static void SetAgent(Handle<T> agent) { Service<Registered>().agent = agent; }

  /// The agent, added to the container if there is none.
  static T& CheckAgent() { return agent() ? *agent() : *ServiceContainer::AddComponent<T>(); }

  /// Makes the agent from a template of the resources if there is none. False if that is missing.
  static bool CheckAgent(const std::string& path) {
    if (const Template original = TemplateIfNeeded(path)) ServiceContainer::Instantiate(original);
    return static_cast<bool>(agent());
  }

  /// The same on the service canvas.
  static bool CheckUIAgent(const std::string& path, bool atBeginning) {
    if (const Template original = TemplateIfNeeded(path)) ServiceContainer::InstantiateUI(original, atBeginning);
    return static_cast<bool>(agent());
  }

 private:
  struct Registered {
    Handle<T> agent;
  };

  static Template TemplateIfNeeded(const std::string& path) {
    if (agent()) return {};
    Template original = Resources::FindTemplate(path);
    if (!original) Log::Warning("{}: Prefab not found to path {}", TypeName(typeid(T)), path);
    return original;
  }
};
