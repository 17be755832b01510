#include "game/story/steps/Steps.h"

/// Tumka calls to her crew to set sail, while the camera draws back to show them all.
class Scene50Controller : public Component {
 public:
  static void Describe(Schema<Scene50Controller>& schema) {
    schema.Field("mainCamera", &Scene50Controller::mainCamera)
        .Field("tolbo", &Scene50Controller::tolbo)
        .Field("allPirates", &Scene50Controller::allPirates)
        .Field("upPirate", &Scene50Controller::upPirate);
  }

 private:
  void OnCreate() override { StageCrowd(allPirates, upPirate, SortingLayer::DownRacon); }

  void OnStart() override { Run(Cutscene()); }

  Routine Cutscene() {
    Zoom(mainCamera, 3.5F, 10).Eased(Ease::InOutSine);
    co_await Speak(tolbo, Sound("tb-131").Polish("tb-44"), 0.5F);
    SwitchTo(Scenes::Scene51);
  }

  Handle<Camera> mainCamera;
  Handle<Animator> tolbo;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene50Controller);
