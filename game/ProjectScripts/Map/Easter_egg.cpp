#include "engine/input/PressListener.h"
#include "engine/scene/Object.h"

/// Reveals the level chooser once its collider has been clicked often enough.
class Easter_egg : public Component, public PressListener {
 public:
  static void Describe(Schema<Easter_egg>& schema) {
    schema.Field("needCountTap", &Easter_egg::needCountTap).Field("lvlChooser", &Easter_egg::lvlChooser);
  }

 private:
  void OnClick() override {
    if (++countTap < needCountTap) return;
    lvlChooser->SetActive(true);
    SetEnabled(false);
  }

  int needCountTap = 15;
  int countTap = 0;
  Handle<Object> lvlChooser;
};

REGISTER_COMPONENT(Easter_egg);
