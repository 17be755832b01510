#include "engine/graphics/Camera.h"
#include "game/story/night/DeckAtNight.h"

/// With the gold back aboard, Tumka tells in one breath of the fright and of where the gold will go.
class Scene87 : public DeckAtNight {
 public:
  static void Describe(Schema<Scene87>& schema) { schema.Extends<DeckAtNight>(); }

 private:
  void OnStart() override { Run(Story()); }

  Routine Story() {
    // The camera drifts over to Tumka and closes in on her while she tells it all.
    Reframe(Camera::Main(), {1.4F, -1.05F}, 4.5F, 18);
    co_await StepForward();
    tolbo->SetBool("TalkBool", true);
    co_await Say(Voice("tb-164").Polish("tb-76"));
    co_await Say(Voice("tb-165").Polish("tb-77"));
    co_await Say(Voice("tb-166").Polish("tb-78"));
    tolbo->SetBool("TalkBool", false);
    co_await Seconds(0.7F);
    SwitchTo(Scenes::Scene88);
  }
};

REGISTER_COMPONENT(Scene87);
