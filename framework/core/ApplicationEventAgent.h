#pragma once

#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

/// The application's pause, focus and quit, for code that is no component.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  static SafeEvent<bool>& OnPause();
  static SafeEvent<bool>& OnFocus();
  /// The store is saved after it.
  static SafeEvent<>& OnQuit();

 private:
  struct Events;

  static Events& events();

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};
