#include "game/story/kraken/MaryScolds.h"

/// Mary shouts to the shore, turns about to her crew and sends them for her pretend kraken, and they clamour.
class Scene102Controller : public MaryScolds {
 public:
  static void Describe(Schema<Scene102Controller>& schema) { schema.Extends<MaryScolds>(); }

 private:
  void OnStart() override { Run(Cutscene()); }

  Routine Cutscene() {
    Zoom(mainCamera, Framed(2.5F), 10);
    co_await Scold(Sound("am-150").Polish("am-33"));
    co_await Seconds(0.1F);
    FaceLeft(marry);
    co_await Scold(Sound("am-151").Polish("am-34"));
    co_await Seconds(0.1F);
    co_await Clamor();
    co_await Seconds(1);
    SwitchTo(Scenes::MapScene);
  }
};

REGISTER_COMPONENT(Scene102Controller);
