/*
 * Passes the application's pause, focus and quit callbacks on to events that code can subscribe to
 * without holding the component. Asking for one of the events also makes the agent that receives
 * the callbacks.
 */
#include "framework/core/ApplicationEventAgent.h"

#include "engine/device/Store.h"

REGISTER_COMPONENT(ApplicationEventAgent);

struct ApplicationEventAgent::Events {
  SafeEvent<bool> applicationPause, applicationFocus;
  SafeEvent<> applicationQuit;
};

ApplicationEventAgent::Events& ApplicationEventAgent::events() {
  // Without an agent in the scene nothing would raise the events, so each access makes sure of
  // one.
  CheckAgent();
  return Service<Events>();
}

SafeEvent<bool>& ApplicationEventAgent::OnPause() { return events().applicationPause; }
SafeEvent<bool>& ApplicationEventAgent::OnFocus() { return events().applicationFocus; }
SafeEvent<>& ApplicationEventAgent::OnQuit() { return events().applicationQuit; }

void ApplicationEventAgent::OnApplicationPause(bool paused) { OnPause().Invoke(paused); }
void ApplicationEventAgent::OnApplicationFocus(bool focused) { OnFocus().Invoke(focused); }

void ApplicationEventAgent::OnApplicationQuit() {
  // Listeners run first, so what they write to the store is part of the save.
  OnQuit().Invoke();
  Store::Save();
}
