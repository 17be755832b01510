/*
 * Registers the component and lets scene data set its fields.
 */
#include "engine/ui/UiGroup.h"

REGISTER_COMPONENT(UiGroup);

void UiGroup::Describe(Schema<UiGroup>& schema) {
  schema.Field("alpha", &UiGroup::alpha).Field("blocksPointer", &UiGroup::blocksPointer);
}
