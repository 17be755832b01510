#pragma once

#include "engine/scene/Object.h"

/// Fades all on and beneath its object as one, and can let the pointer pass through it.
class UiGroup : public Component {
 public:
  static void Describe(Schema<UiGroup>& schema);

  float alpha = 1;
  bool blocksPointer = true;
};
