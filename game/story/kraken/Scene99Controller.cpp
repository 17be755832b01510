#include "engine/graphics/Camera.h"
#include "game/story/steps/Steps.h"

/// The camera pans along the shore while six of Tumka's crew carry the treasure off, and Mary's ship sails in.
class Scene99Controller : public Component {
 public:
  static void Describe(Schema<Scene99Controller>& schema) {
    schema.Field("mainCamera", &Scene99Controller::mainCamera)
        .Field("jollyRogger", &Scene99Controller::jollyRogger)
        .Field("meryShip", &Scene99Controller::meryShip)
        .Field("meryShipEndPoint", &Scene99Controller::meryShipEndPoint)
        .Field("allPirates", &Scene99Controller::allPirates)
        .Field("upPirate", &Scene99Controller::upPirate)
        .Field("pirate", &Scene99Controller::pirate)
        .Field("endPiratePoint", &Scene99Controller::endPiratePoint);
  }

 private:
  static constexpr size_t kWalkers = 6;

  void OnCreate() override { StageCrowd(allPirates, upPirate, SortingLayer::DownRacon); }
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    jollyRogger->Play("flag2");
    MoveX(mainCamera, 8, 6).Eased(Ease::Linear);
    for (size_t i = 0; i < kWalkers; ++i) {
      pirate.at(i)->SetBool("WalkBool", true);
      Move(pirate.at(i), endPiratePoint.at(i), 8);
    }
    co_await Seconds(2);
    Move(meryShip, meryShipEndPoint, 10);
    co_await Seconds(4);
    // They stop stepping before they get there, and the scene changes while they glide on.
    for (size_t i = 0; i < kWalkers; ++i) pirate.at(i)->SetBool("WalkBool", false);
    co_await Seconds(1);
    SwitchTo(Scenes::Scene100);
  }

  Handle<Camera> mainCamera;
  Handle<Animator> jollyRogger;
  Handle<Object> meryShip, meryShipEndPoint;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
  Crowd pirate;
  std::vector<Handle<Object>> endPiratePoint;
};

REGISTER_COMPONENT(Scene99Controller);
