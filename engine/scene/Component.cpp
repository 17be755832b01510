/*
 * Carries a component through its life: Create, then Refresh whenever something that decides about
 * being live has changed, and Finish at the end. The flags are changed before the notices go out,
 * so a notice that calls back into the component finds the new state and nothing is sent twice.
 * Routines and timed calls are handed to the Scheduler under this component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Notices.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reaper.h"

// The data sets the field directly, without a notice; the Refresh in Object::BringToLife takes it
// into account.
void Component::Describe(Schema<Component>& schema) { schema.Field("enabled", &Component::enabled_); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Destroy(float delay) {
  if (delay <= 0) destroyed_ = true;
  Service<Reaper>().Add(*this, delay);
}

RoutineHandle Component::Run(Routine routine, std::string name) {
  if (!object().active()) {
    Log::Warning("{} cannot run a routine: {} is inactive", TypeName(typeid(*this)), object().Path());
    return {};
  }
  // Raised before Start, which runs the first step at once: a StopRoutines within that step would
  // otherwise find the flag down and do nothing.
  ranRoutines_ = true;
  return Service<Scheduler>().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name) { Service<Scheduler>().Stop(*this, name); }

void Component::StopRoutines() {
  if (std::exchange(ranRoutines_, false)) Service<Scheduler>().Stop(*this, std::nullopt);
}

void Component::CallAfter(float seconds, Callback<> callback, std::string name) {
  // A period of 0 stands for a single call.
  CallEvery(0, seconds, std::move(callback), std::move(name));
}

void Component::CallAfter(float seconds, const std::string& operation) { CallEvery(0, seconds, operation); }

void Component::CallEvery(float period, float firstAfter, Callback<> callback, std::string name) {
  Service<Scheduler>().Add({*this, std::move(callback), std::move(name), Time::Now() + firstAfter, period});
}

void Component::CallEvery(float period, float firstAfter, const std::string& operation) {
  CallEvery(period, firstAfter, Operation(operation), operation);
}

void Component::CancelCall(std::string_view name) { Service<Scheduler>().Cancel(*this, name); }
void Component::CancelCalls() { Service<Scheduler>().Cancel(*this, std::nullopt); }

bool Component::IsCallPending(std::optional<std::string_view> name) const {
  return Service<Scheduler>().IsPending(*this, name);
}

Callback<> Component::Operation(const std::string& name) {
  const Description::Operation* operation = type().description.FindOperation(name);
  if (operation == nullptr || operation->takesArgument) {
    Log::Missing("operation {} of {}", name, TypeName(typeid(*this)));
    return {};
  }
  return [self = dynamic_cast<void*>(this), call = operation->bind({})] { call(self); };
}

void Component::Create() {
  if (destroyed_ || std::exchange(created_, true)) return;
  // Enlisted before OnCreate, so that components made inside that notice come after this one in
  // the order of notices.
  Service<Notices>().Enlist(*this);
  Guard([&] { OnCreate(); });
}

void Component::Refresh() {
  const bool live = created_ && enabled_ && !destroyed_ && object().active();
  if (std::exchange(live_, live) == live) return;
  // This may enlist a component twice if it goes off and on before its start; Notices::Start skips
  // the second entry by started_.
  if (live && !started_) Service<Notices>().AwaitStart(*this);
  Guard([&] { live ? OnEnable() : OnDisable(); });
}

// Marking it destroyed makes Refresh send OnDisable if it was live. OnDestroy goes only to a
// component that was created, and routines are stopped last, to catch those that the last notices
// began.
void Component::Finish() {
  destroyed_ = true;
  Refresh();
  if (std::exchange(created_, false)) Guard([&] { OnDestroy(); });
  StopRoutines();
}
