#include "engine/graphics/Camera.h"
#include "game/story/steps/Steps.h"

/// Mary holds a pie for the baby kraken while her cloth runs through the sewing machine, and Tumka tells of the night.
class Scene95Controller : public Component {
 public:
  static void Describe(Schema<Scene95Controller>& schema) {
    schema.Field("mainCamera", &Scene95Controller::mainCamera)
        .Field("mary", &Scene95Controller::mary)
        .Field("cloth", &Scene95Controller::cloth);
  }

 private:
  void OnStart() override { Run(Start()); }

  Routine Start() {
    // The machine rattles on until the scene changes.
    Sound("sewing_machine").Play();
    Zoom(mainCamera, Framed(4), 8).Eased(Ease::Linear);
    cloth->SetBool("ClothMove", true);
    mary->Play("pirog derjit");
    co_await Say(Sound("tb-172").Polish("tb-84"));
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene96);
  }

  Handle<Camera> mainCamera;
  Handle<Animator> mary, cloth;
};

REGISTER_COMPONENT(Scene95Controller);
