/*
 * A click runs the bound actions in order, then raises the event.
 */
#include "engine/ui/Button.h"

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) { schema.Extends<Pressable>().Field("onClick", &Button::onClick_); }

void Button::OnClick() {
  for (const Action& action : onClick_) action();
  clicked.Raise();
}
