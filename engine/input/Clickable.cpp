/*
 * Runs the actions bound in scene data, in their order, on each click.
 */
#include "engine/input/Clickable.h"

REGISTER_COMPONENT(Clickable);

void Clickable::Describe(Schema<Clickable>& schema) {
  schema.Field("onClick", &Clickable::onClick_).Operation("Click", &Clickable::Click);
}

void Clickable::Click() {
  for (const Action& action : onClick_) action();
}
