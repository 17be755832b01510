#include "game/story/kraken/MaryScolds.h"

/// The camera closes in on Mary, who has spied Tumka's crew ashore with the treasure, and her crew clamours.
class Scene100Controller : public MaryScolds {
 public:
  static void Describe(Schema<Scene100Controller>& schema) { schema.Extends<MaryScolds>(); }

 private:
  void OnStart() override { Run(Cutscene()); }

  Routine Cutscene() {
    Zoom(mainCamera, Framed(2.5F), 10).Eased(Ease::Linear);
    co_await ScoldAndGoOn(Sound("am-149").Polish("am-32"), Scenes::Scene101);
  }
};

REGISTER_COMPONENT(Scene100Controller);
