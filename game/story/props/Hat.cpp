#include "engine/graphics/SpriteRenderer.h"

/// Lets a clip swap the hat in the hand for the one on the head.
class Hat : public Component {
 public:
  static void Describe(Schema<Hat>& schema) {
    schema.Field("hatEnable", &Hat::hatEnable)
        .Field("hatDisable", &Hat::hatDisable)
        .Operation("HatEvent", &Hat::HatEvent);
  }

 private:
  void HatEvent() {
    hatEnable->SetEnabled(true);
    hatDisable->object().SetActive(false);
  }

  Handle<SpriteRenderer> hatEnable, hatDisable;
};

REGISTER_COMPONENT(Hat);
