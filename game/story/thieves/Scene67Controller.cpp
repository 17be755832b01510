#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "game/story/steps/Steps.h"

/// At night a little boat comes alongside Tumka's ship; the cat and the giraffe creep aboard, carry off the gold along
/// the deck and row away with it.
class Scene67Controller : public Component {
 public:
  static void Describe(Schema<Scene67Controller>& schema) {
    schema.Field("mainCamera", &Scene67Controller::mainCamera)
        .Field("wavesAnimator", &Scene67Controller::wavesAnimator)
        .Field("fader", &Scene67Controller::fader)
        .Field("capitanShipHolder", &Scene67Controller::capitanShipHolder)
        .Field("shipAnimator", &Scene67Controller::shipAnimator)
        .Field("shipGold", &Scene67Controller::shipGold)
        .Field("boatHolder", &Scene67Controller::boatHolder)
        .Field("boatT", &Scene67Controller::boatT)
        .Field("boatGold", &Scene67Controller::boatGold)
        .Field("boatWaves", &Scene67Controller::boatWaves)
        .Field("piratesGolds", &Scene67Controller::piratesGolds)
        .Field("characters", &Scene67Controller::characters)
        .Field("pirateCat", &Scene67Controller::pirateCat)
        .Field("pirateJiraffe", &Scene67Controller::pirateJiraffe)
        .Field("thiefPath", &Scene67Controller::thiefPath)
        .Field("thiefPathWithGold", &Scene67Controller::thiefPathWithGold);
  }

 private:
  using Path = std::vector<Handle<Object>>;

  void OnStart() override {
    boatGold->SetActive(false);
    part2 = false;
    shipAnimator->SetBool("ShipMoveingBool_2", true);
    shipAnimator->speed = 0.2F;
    Run(Cutscene());
    for (int i = 0; i < 2; ++i) wavesAnimator.at(i)->speed = 0.5F;
  }

  /// Aboard, the camera stays on the ship as she rocks.
  void OnLateUpdate() override {
    if (part2) mainCamera->object().SetPosition(Vec2(capitanShipHolder->position()));
  }

  Routine Cutscene() {
    Sound("tb-142").Polish("tb-55").Play();
    MoveX(boatHolder, -2, 8).Eased(Ease::Linear);
    Move(mainCamera->object(), {0, 0, -10}, 3);
    co_await Seconds(4);
    Run(Dip(fader));
    co_await Seconds(0.5F);

    part2 = true;
    Run(Sway(capitanShipHolder, -0.5F, 0.5F, 8));
    mainCamera->object().SetPosition({20, 0, -10});
    SetThievesWalking(true);
    co_await Walk(thiefPath);
    characters->SetAngles({0, -180, 0});
    Sound("gold").Play();
    piratesGolds->SetActive(true);
    co_await Walk(thiefPathWithGold);

    SetThievesWalking(false);
    Run(Dip(fader));
    part2 = false;
    co_await Seconds(0.5F);
    RowAway();
    co_await Seconds(7);
    SwitchTo(Scenes::Scene68);
  }

  /// Two seconds to each point, growing or shrinking to its scale as they go nearer or farther.
  Routine Walk(const Path& path) {
    for (const auto& point : path) {
      Move(characters, point, 2).Eased(Ease::Linear);
      Scale(characters, point->localScale(), 2).Eased(Ease::Linear);
      co_await Seconds(2);
    }
  }

  void SetThievesWalking(bool walking) {
    pirateCat->SetBool("WalkEventBool", walking);
    pirateJiraffe->SetBool("WalkEventBool", walking);
  }

  /// The gold is gone from the ship and sits in the boat, which turns and rows off the way it came.
  void RowAway() {
    for (const auto& gold : shipGold) gold->SetActive(false);
    mainCamera->object().SetPosition({0, 0, -10});
    boatGold->SetActive(true);
    for (const auto& part : {boatT, boatWaves}) ScaleX(part, -part->localScale().x, 0);
    MoveX(boatHolder, -15.92F, 8).Eased(Ease::Linear);
  }

  Handle<Camera> mainCamera;
  Crowd wavesAnimator;
  Handle<Image> fader;
  Handle<Object> capitanShipHolder, boatHolder, boatT, boatGold, boatWaves, piratesGolds, characters;
  Handle<Animator> shipAnimator, pirateCat, pirateJiraffe;
  std::vector<Handle<Object>> shipGold;
  Path thiefPath, thiefPathWithGold;
  bool part2 = false;  ///< Between the two fades, aboard the ship.
};

REGISTER_COMPONENT(Scene67Controller);
