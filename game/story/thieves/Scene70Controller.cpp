#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// On the rocking deck Tumka tells her crew that the gold is gone; three of them think of cork guns.
class Scene70Controller : public Component {
 public:
  static void Describe(Schema<Scene70Controller>& schema) {
    schema.Field("tolbo", &Scene70Controller::tolbo)
        .Field("shipHolder", &Scene70Controller::shipHolder)
        .Field("mainCamera", &Scene70Controller::mainCamera)
        .Field("allPirates", &Scene70Controller::allPirates)
        .Field("upPirate", &Scene70Controller::upPirate);
  }

 private:
  void OnCreate() override {
    for (const auto& pirate : upPirate) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::DownRacon);
  }

  void OnStart() override {
    Desync(allPirates);
    Run(Sway(shipHolder, -0.4F, 0.1F, 5));
    Run(Cutscene());
  }

  /// The camera rides with the ship, so that the sea rocks around the deck.
  void OnLateUpdate() override { mainCamera->SetPosition(Vec2(shipHolder->position())); }

  Routine Cutscene() {
    co_await Seconds(1);
    tolbo->SetBool("TalkBool", true);
    co_await Seconds(0.2F);
    co_await Say(Sound("tb-146").Polish("tb-59"));
    co_await Say(Sound("tb-147").Polish("tb-60"));
    co_await Say(Sound("tb-148").Polish("tb-61"));
    tolbo->SetBool("TalkBool", false);
    co_await Seconds(0.2F);

    // One after the other, with no pause between them.
    co_await Speak(allPirates.at(0), Sound("sr1-5").Polish("s-5"));
    co_await Speak(allPirates.at(1), Sound("sr2-5").Polish("s2-5"));
    co_await Speak(allPirates.at(2), Sound("sr3-5").Polish("s3-5"));
    co_await Seconds(0.2F);

    tolbo->SetBool("TalkBool", true);
    co_await Say(Sound("tb-149").Polish("tb-62"));
    tolbo->SetBool("TalkBool", false);
    co_await Seconds(0.2F);
    SwitchTo(Scenes::Scene71);
  }

  Handle<Animator> tolbo;
  Handle<Object> shipHolder, mainCamera;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene70Controller);
