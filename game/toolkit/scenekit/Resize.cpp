#include "engine/scene/Object.h"

/// A note on an object of how it was shifted and scaled to fit. It does nothing by itself.
class Resize : public Component {
 public:
  static void Describe(Schema<Resize>& schema) {
    schema.Field("yOffset", &Resize::yOffset).Field("xOffset", &Resize::xOffset).Field("scale", &Resize::scale);
  }

  float yOffset = 0;
  float xOffset = 0;
  float scale = 0;
};

REGISTER_COMPONENT(Resize);
