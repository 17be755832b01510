/*
 * Exposes one operation to clips, which turns the chosen object on; nothing here turns it off
 * again.
 */
#include "engine/scene/Object.h"

/// Lets a clip bring an object on stage.
class AnimationIvent : public Component {
 public:
  static void Describe(Schema<AnimationIvent>& schema) {
    schema.Field("objectToActive", &AnimationIvent::objectToActive)
        .Operation("SetActiveObject", &AnimationIvent::SetActiveObject);
  }

 private:
  void SetActiveObject() { objectToActive->SetActive(true); }

  Handle<Object> objectToActive;
};

REGISTER_COMPONENT(AnimationIvent);
