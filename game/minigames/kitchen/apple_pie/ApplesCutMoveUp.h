#pragma once

#include "engine/scene/Object.h"

/// The heap of slices in the bowl, which rises with each apple.
class ApplesCutMoveUp : public Component {
 public:
  static void Describe(Schema<ApplesCutMoveUp>& schema);

  void MoveUp();

 private:
  std::vector<Handle<Object>> pointsUp;
  float timeMoveUp = 0.5F;
  std::size_t currentPoint = 0;
};
