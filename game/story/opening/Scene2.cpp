#include "game/story/steps/Steps.h"

/// The pirate ship rocks at sea while Tumka begins her tale.
class Scene2 : public Component {
 public:
  static void Describe(Schema<Scene2>& schema) { schema.Field("ship", &Scene2::ship).Field("camera", &Scene2::camera); }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    ship->Play("korabl_kachaetsya");
    co_await Seconds(0.5F);
    camera->Play("plot");
    co_await Say(Sound("tb-2"));
    SwitchTo(Scenes::Scene3);
  }

  Handle<Animator> ship, camera;
};

REGISTER_COMPONENT(Scene2);
