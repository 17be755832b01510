/*
 * Flies an apple by way of `pointToCuttingBoard` to its double and turns it to the double's angles
 * in the same time, so that both agree when one is switched on and the other off.
 */
#include "game/minigames/kitchen/apple_pie/AppleInCuttingBoard.h"

#include "game/minigames/kitchen/PromptingStation.h"

REGISTER_COMPONENT(AppleInCuttingBoard);

void AppleInCuttingBoard::Describe(Schema<AppleInCuttingBoard>& schema) {
  schema.Field("timeToMoveInObject", &AppleInCuttingBoard::timeToMoveInObject)
      .Field("pointToCuttingBoard", &AppleInCuttingBoard::pointToCuttingBoard)
      .Field("Apple", &AppleInCuttingBoard::Apple);
}

void AppleInCuttingBoard::Activeted() {
  const auto land = [this] {
    Apple->SetActive(true);
    object().SetActive(false);
  };
  Rotate(object(), Apple->angles(), timeToMoveInObject);
  Fly(object(), {pointToCuttingBoard, Apple}, timeToMoveInObject).OnComplete({this, land});
}
