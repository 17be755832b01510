#include "game/story/night/DeckAtNight.h"

/// The ship shines in the dark like a ghost ship, and Tumka is pleased.
class Scene85 : public DeckAtNight {
 public:
  static void Describe(Schema<Scene85>& schema) { schema.Extends<DeckAtNight>(); }

 private:
  void OnStart() override { Run(Story()); }

  Routine Story() {
    co_await StepForward();
    co_await Speak(tolbo, Voice("tb-163").Polish("tb-75"), 0.2F);
    co_await Seconds(0.5F);
    SwitchTo(Scenes::MapScene);
  }
};

REGISTER_COMPONENT(Scene85);
