#pragma once

#include "engine/scene/Object.h"

/// An apple in the bowl. It flies to the board, where its double takes its place.
class AppleInCuttingBoard : public Component {
 public:
  static void Describe(Schema<AppleInCuttingBoard>& schema);

  void Activeted();

 private:
  float timeToMoveInObject = 1;
  Handle<Object> pointToCuttingBoard, Apple;
};
