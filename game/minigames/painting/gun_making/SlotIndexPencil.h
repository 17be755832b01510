#pragma once

#include "engine/scene/Object.h"

namespace Nardo {

/// An outline of a gun on the plan, which the pencil colours in. Its first child holds the coloured picture, unseen
/// until then.
class SlotIndexPencil : public Component {
 public:
  static void Describe(Schema<SlotIndexPencil>& schema);

  /// Where the pencil stops to draw.
  Handle<Object> positionForPencil;
};

}  // namespace Nardo
