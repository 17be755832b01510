#include "game/story/kraken/MaryScolds.h"

/// Close on Mary, the camera draws back to show her pretend kraken blown up, and her crew clamours on top of it.
class Scene104Controller : public MaryScolds {
 public:
  static void Describe(Schema<Scene104Controller>& schema) { schema.Extends<MaryScolds>(); }

 private:
  void OnStart() override {
    mainCamera->size = 3;
    Run(Cutscene());
  }

  Routine Cutscene() {
    Zoom(mainCamera, 5, 8);
    co_await ScoldAndGoOn(Sound("am-152").Polish("am-35"), Scenes::Scene105);
  }
};

REGISTER_COMPONENT(Scene104Controller);
