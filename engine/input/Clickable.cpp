#include "engine/input/Clickable.h"

REGISTER_COMPONENT(Clickable);

void Clickable::Describe(Schema<Clickable>& schema) { schema.Field("onClick", &Clickable::onClick_); }

void Clickable::OnClick() {
  for (const Action& action : onClick_) action();
}
