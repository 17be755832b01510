#pragma once

#include "engine/scene/Object.h"

class sliced_Fruit;

/// A whole vegetable, which flies to the board and gives way there to its twin that can be cut.
class ObjectInCuttingBoard : public Component {
 public:
  static void Describe(Schema<ObjectInCuttingBoard>& schema);

  void MoveInBoard();
  void MoveStartPosition();

  Vec3 StartPosition{0};

 private:
  void OnCreate() override { StartPosition = object().position(); }
  void Land();

  float timeToMoveInBoard = 1;
  Handle<Object> pointToCuttingBoard;
  Handle<sliced_Fruit> objectFood;
};
