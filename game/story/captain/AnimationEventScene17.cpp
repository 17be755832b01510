#include "game/story/captain/Scene17behaviour.h"

/// Lets Mary's clip bring the pie onto the table.
class AnimationEventScene17 : public Component {
 public:
  static void Describe(Schema<AnimationEventScene17>& schema) {
    schema.Field("mainScene", &AnimationEventScene17::mainScene).Operation("HidePie", &AnimationEventScene17::HidePie);
  }

 private:
  void HidePie() { mainScene->HidePie(false); }

  Handle<Scene17behaviour> mainScene;
};

REGISTER_COMPONENT(AnimationEventScene17);
