#include "engine/graphics/Camera.h"
#include "framework/scenes/SceneLoader.h"
#include "game/story/steps/Steps.h"

/// Tumka's ship sails on while the camera draws back and she says a line. Three chains sail this way; the scene that
/// is playing decides where the ship goes, what she says and what comes next.
class Scene64Controller : public Component {
 public:
  static void Describe(Schema<Scene64Controller>& schema) {
    schema.Field("mainCamera", &Scene64Controller::mainCamera).Field("shipHolder", &Scene64Controller::shipHolder);
  }

 private:
  // The ship fills the middle of the screen, which a very wide one would leave small.
  static constexpr float kClosing = 1;

  void OnStart() override {
    mainCamera->size = Framed(4, kClosing);
    Run(Cutscene());
  }

  Routine Cutscene() {
    co_await Seconds(0.2F);
    Zoom(mainCamera, Framed(5, kClosing), 10);
    switch (SceneLoader::GetCurrentScene()) {
      case Scenes::Scene64:
        co_await Sail(1, Sound("tb-140").Polish("tb-53"), 0.5F, Scenes::Scene65);
        break;
      case Scenes::Scene92:
        co_await Sail(2, Sound("tb-169").Polish("tb-81"), 0.5F, Scenes::Scene93);
        break;
      case Scenes::Scene98:
        Move(shipHolder, {3.8F, 0.7F, 0}, 10).Eased(Ease::Linear);
        Scale(shipHolder, {-0.5F, 0.5F, 1}, 10).Eased(Ease::Linear);
        co_await Say(Sound("tb-174").Polish("tb-86"));
        SwitchTo(Scenes::Scene99);
        break;
      default:
        MoveX(shipHolder, 1, 10).Eased(Ease::Linear);
        co_await Seconds(1);
        SwitchTo(Scenes::MainMenu);
    }
  }

  Routine Sail(float x, Line line, float after, Scenes next) {
    MoveX(shipHolder, x, 10).Eased(Ease::Linear);
    co_await Say(line);
    co_await Seconds(after);
    SwitchTo(next);
  }

  Handle<Camera> mainCamera;
  Handle<Object> shipHolder;
};

REGISTER_COMPONENT(Scene64Controller);
