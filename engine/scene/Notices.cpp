/*
 * Keeps lists of handles to the created components and walks them to send notices. Each recurring
 * notice first lets waiting components start, so OnStart precedes a component's first update.
 */
#include "engine/scene/Notices.h"

#include "engine/core/Guard.h"
#include "engine/scene/Object.h"

void Notices::Enlist(Component& component) {
  all_.Add(component);
  for (auto& list : recurring_) list.emplace_back(component);
}

void Notices::Start() {
  // The list grows while it is walked: what a start notice makes starts in the same pass.
  for (std::size_t index = 0; index < awaitingStart_.size(); ++index) {
    Component* component = awaitingStart_[index].get();
    // The order of the tests matters: a component that is not live must not be marked as started.
    // It leaves the list and is enlisted again by Refresh once it goes live.
    if (component == nullptr || !component->live() || std::exchange(component->started_, true)) continue;
    Guard([&] { component->OnStart(); });
  }
  awaitingStart_.clear();
}

void Notices::Send(Component::Recurring list, void (Component::*notice)()) {
  Start();
  auto& listeners = recurring_[list];
  std::erase_if(listeners, [&](const Handle<Component>& listener) { return !listener || listener->ignores_[list]; });
  // The count is fixed beforehand, so components made during the walk wait for the next notice.
  for (std::size_t index = 0, count = listeners.size(); index < count; ++index) {
    Component& listener = *listeners[index];
    if (listener.live() && listener.started_) Guard([&] { (listener.*notice)(); });
  }
}

void Notices::Broadcast(const Callback<Component&>& notice) {
  all_.ForEach([&](Component& component) {
    // Tests the object and not live(), so disabled components hear of these too.
    if (component.object().active() && !component.destroyed()) Guard([&] { notice(component); });
  });
}

void Notices::ApplicationPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Notices::ApplicationFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Notices::ApplicationQuit() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Notices::Tidy() {
  // The walk itself drops the freed ones, so there is nothing to do for the rest.
  all_.ForEach([](Component&) {});
}
