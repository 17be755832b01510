/*
 * Keeps one shared list of gesture handlers with their owners, and passes a raised gesture to
 * those of its kind whose owner is live. The last GestureGate in the roster, if there is one,
 * decides whether gestures are on and on which layers they pick.
 */
#include "engine/input/Gestures.h"

#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

REGISTER_COMPONENT(GestureGate);

namespace {

struct Subscription {
  GestureKind kind;
  Handle<Component> owner;
  Callback<Gesture&> handler;  ///< Empty once forgotten: the list may be in the middle of being called.
};

std::vector<Subscription>& Subscriptions() { return Service<std::vector<Subscription>>(); }

Handle<GestureGate> Gate() {
  Handle<GestureGate> newest;
  Service<Roster<GestureGate>>().ForEach([&](GestureGate& gate) { newest = gate; });
  return newest;
}

}  // namespace

void GestureGate::OnCreate() { Service<Roster<GestureGate>>().Add(this); }

void Gestures::Subscribe(GestureKind kind, Component& owner, Callback<Gesture&> handler) {
  const auto same = [&](const Subscription& listed) { return listed.kind == kind && listed.handler == handler; };
  // A forgotten entry has lost its handler and no longer matches, so the same method can be
  // subscribed again at once.
  if (std::ranges::none_of(Subscriptions(), same)) Subscriptions().push_back({kind, owner, std::move(handler)});
}

void Gestures::Forget(GestureKind kind, const Component* owner) {
  for (Subscription& listed : Subscriptions()) {
    if (listed.kind == kind && listed.owner.get() == owner) listed.handler = nullptr;
  }
}

void Gestures::ForgetAll(const Component* owner) {
  for (const GestureKind kind : EnumValues<GestureKind>()) Forget(kind, owner);
}

void Gestures::Raise(GestureKind kind, Gesture& gesture) {
  std::erase_if(Subscriptions(), [](const Subscription& listed) { return !listed.handler; });
  // The count is taken beforehand: a handler subscribed during the calls waits for the next
  // gesture.
  for (std::size_t index = 0, count = Subscriptions().size(); index < count; ++index) {
    // A copy, since a handler that subscribes another may make the list move in memory.
    const Subscription listed = Subscriptions()[index];
    if (listed.kind == kind && listed.owner && listed.owner->live()) Guard([&] { listed.handler(gesture); });
  }
}

bool Gestures::GateIsOpen() {
  const Handle<GestureGate> gate = Gate();
  // A scene without a gate has its gestures on.
  return !gate || gate->live();
}

Handle<Object> Gestures::UnderFinger() { return At(Input::PointerInWorld()); }

Handle<Object> Gestures::At(Vec2 point) {
  const Handle<GestureGate> gate = Gate();
  return Physics::At(point, gate ? gate->layers : LayerMask());
}
