/*
 * Lets data set a fish's id and colour, and registers the component.
 */
#include "game/minigames/action/fishing/FishData.h"

void FishData::Describe(Schema<FishData>& schema) {
  schema.Field("fishId", &FishData::fishId).Field("fishColor", &FishData::fishColor);
}

REGISTER_COMPONENT(FishData);
