#pragma once

#include "engine/scene/Object.h"

/// What kind of fish its object is.
class FishData : public Component {
 public:
  enum class FishColor { red, blue, other, gold };

  static void Describe(Schema<FishData>& schema);

  /// The same for all fish of one template.
  int GetFishId() const { return fishId; }
  FishColor GetFishColor() const { return fishColor; }

 private:
  int fishId = 0;
  FishColor fishColor = FishColor::other;
};
