#pragma once

#include <vector>

#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

/// Sends the components their notices, in the order in which they were created.
class Notices {
 public:
  void Enlist(Component& component);
  void AwaitStart(Component& component) { awaitingStart_.emplace_back(component); }

  void Start();
  void PhysicsStep() { Send(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  void Update() { Send(Component::kUpdate, &Component::OnUpdate); }
  void LateUpdate() { Send(Component::kLateUpdate, &Component::OnLateUpdate); }

  void ApplicationPause(bool paused);
  void ApplicationFocus(bool focused);
  void ApplicationQuit();

  /// Drops the components that have been freed.
  void Tidy();

 private:
  void Send(Component::Recurring list, void (Component::*notice)());
  void Broadcast(const Callback<Component&>& notice);

  Roster<Component> all_;
  std::vector<Handle<Component>> awaitingStart_;
  std::vector<Handle<Component>> recurring_[Component::kRecurringCount];
};
