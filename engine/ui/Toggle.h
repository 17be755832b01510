#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Action.h"
#include "engine/ui/Pressable.h"

/// Makes the toggles beneath its object a choice of one: turning one on turns the others off, and a click does not turn
/// the chosen one off.
class ToggleSet : public Component {};

/// A switch that a click flips.
class Toggle : public Pressable {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool on() const { return on_; }
  /// Raises `changed` if that is a change.
  void SetOn(bool on);

  /// Each is active only in its own state.
  Handle<Object> onMark, offMark;
  Event<bool> changed;

 private:
  void OnCreate() override { ShowMarks(); }
  void OnClick() override;
  void ShowMarks();

  bool on_ = false;
  std::vector<Action> onTurnOn_, onTurnOff_;
};
