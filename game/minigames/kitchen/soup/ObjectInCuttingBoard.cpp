/*
 * Flies a whole vegetable to the board, and on landing swaps it for the `sliced_Fruit` that takes
 * the cuts.
 */
#include "game/minigames/kitchen/soup/ObjectInCuttingBoard.h"

#include "game/minigames/kitchen/soup/sliced_Fruit.h"

REGISTER_COMPONENT(ObjectInCuttingBoard);

void ObjectInCuttingBoard::Describe(Schema<ObjectInCuttingBoard>& schema) {
  schema.Field("timeToMoveInBoard", &ObjectInCuttingBoard::timeToMoveInBoard)
      .Field("pointToCuttingBoard", &ObjectInCuttingBoard::pointToCuttingBoard)
      .Field("objectFood", &ObjectInCuttingBoard::objectFood);
}

void ObjectInCuttingBoard::MoveInBoard() {
  // Turns to the twin's angles in the time of the flight, so both match when they are swapped.
  Rotate(object(), objectFood->object().angles(), timeToMoveInBoard);
  Fly(object(), {pointToCuttingBoard, objectFood}, timeToMoveInBoard).OnComplete({this, &ObjectInCuttingBoard::Land});
}

void ObjectInCuttingBoard::Land() {
  // The twin is made active before it is started, and this object goes last.
  objectFood->object().SetActive(true);
  objectFood->Activeted();
  object().SetActive(false);
}

void ObjectInCuttingBoard::MoveStartPosition() {
  Tweens::Of(object()).Kill();
  Move(object(), StartPosition, 1);
}
