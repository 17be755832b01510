#pragma once

#include <string>

#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

/// Tells of presses of the watched keys, at first only the back key. It is silent during a scene transition.
class KeyListener : public AgentObject<KeyListener> {
 public:
  static constexpr const char* kBackKey = "Escape";

  /// Every handler hears of every watched key.
  static SafeEvent<const std::string&>& OnKeyPressed();
  static void AddKey(const std::string& key, Callback<const std::string&> on_pressed = {});
  static void RemoveKey(const std::string& key);

 private:
  void OnUpdate() override;
};
