/*
 * Keeps an on or off state, shows it through two marks, and runs actions and an event when it
 * changes.
 */
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleSet);

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Extends<Pressable>()
      .Field("on", &Toggle::on_)
      .Field("onMark", &Toggle::onMark)
      .Field("offMark", &Toggle::offMark)
      .Field("onTurnOn", &Toggle::onTurnOn_)
      .Field("onTurnOff", &Toggle::onTurnOff_)
      .Operation("SetOn", &Toggle::SetOn);
}

// Within a set a click asks for on every time, which changes nothing for the chosen toggle.
void Toggle::OnClick() { SetOn(!on_ || object().GetAbove<ToggleSet>()); }

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  if (const auto set = object().GetAbove<ToggleSet>(); set && on) {
    // Inactive toggles count too, or a hidden one could stay on beside this one. The others report
    // their change before this one does.
    for (const Handle<Toggle>& other : set->object().AllBeneath<Toggle>(Inactive::Include)) {
      if (other.get() != this) other->SetOn(false);
    }
  }
  ShowMarks();
  for (const Action& action : on ? onTurnOn_ : onTurnOff_) action();
  changed.Raise(on);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}
