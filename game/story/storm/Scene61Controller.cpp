#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/story/steps/Steps.h"

/// The ship comes in to the island's pier. After a fade Tumka stands on the pier with the gold, counts it and tells her
/// crew how rich they are, and they cheer.
class Scene61Controller : public Component {
 public:
  static void Describe(Schema<Scene61Controller>& schema) {
    schema.Field("shipTransform", &Scene61Controller::shipTransform)
        .Field("shipAnimator", &Scene61Controller::shipAnimator)
        .Field("jollyRogerAnimator", &Scene61Controller::jollyRogerAnimator)
        .Field("wavesAnimator", &Scene61Controller::wavesAnimator)
        .Field("fader", &Scene61Controller::fader)
        .Field("mainCamera", &Scene61Controller::mainCamera)
        .Field("gold", &Scene61Controller::gold)
        .Field("pier2", &Scene61Controller::pier2)
        .Field("whiteMen", &Scene61Controller::whiteMen)
        .Field("tumkaCaps", &Scene61Controller::tumkaCaps)
        .Field("pirateRacoon", &Scene61Controller::pirateRacoon)
        .Field("pirateCat", &Scene61Controller::pirateCat)
        .Field("allPirates", &Scene61Controller::allPirates)
        .Field("upPirate", &Scene61Controller::upPirate)
        .Operation("Fade", &Scene61Controller::Fade);
  }

  /// Covers the screen and uncovers it again, a second in all.
  void Fade() { Run(Dip(fader)); }

 private:
  void OnStart() override {
    StageCrowd(allPirates, upPirate, SortingLayer::DownRacon);
    shipAnimator->SetBool("ShipMoveingBool_2", true);
    jollyRogerAnimator->Play("flag2");
    Run(Cutscene());
    wavesAnimator.at(0)->speed = 0.5F;
    for (const Handle<Object> onThePier : {Handle<Object>(tumkaCaps), whiteMen, gold, pier2})
      onThePier->SetActive(false);
    for (const auto& sprite : pirateCat->object().AllBeneath<SpriteRenderer>())
      sprite->sortingLayer = SortingLayer::UpRacoon;
  }

  Routine Cutscene() {
    Sound("LakeAmbience").Loop();
    MoveX(shipTransform, -1.45F, 8);
    co_await Seconds(2);

    // Framed for 16:9; a narrower screen draws back, to keep the whole crew on the pier in the picture.
    Zoom(mainCamera, Framed(kCrewSize), 8);
    Move(mainCamera->object(), Place(kTheCrew.x, kTheCrew.y, -10), 8);
    co_await Seconds(2);

    shipAnimator->SetBool("SeaStormBegin", true);
    shipAnimator->SetBool("ShipMoveingBool_2", false);
    co_await Seconds(3.5F);

    Fade();
    co_await Seconds(0.5F);

    co_await Ashore();
    tumkaCaps->SetBool("WalkBool", false);
    co_await Speak(tumkaCaps, Sound("tb-137").Polish("tb-50"));
    FaceLeft(tumkaCaps);
    co_await Speak(tumkaCaps, Sound("tb-138").Polish("tb-51"));
    tumkaCaps->Play("idle");
    // A little back, for the crew to jump for joy in.
    Reframe(mainCamera, kTheCheer, kCheerSize, kTurn);
    co_await Seconds(0.5F);

    for (const auto& pirate : allPirates) {
      pirate->SetBool("FunBool", true);
      co_await NextFrame();
    }
    CrewCheer();
    co_await Seconds(3);
    SwitchTo(Scenes::Scene62);
  }

  /// Behind the fade the ship gives way to the pier, where Tumka walks up to the gold.
  static constexpr Vec2 kTheCrew{5.83F, -1.2F}, kTheCheer{5.83F, -0.8F};
  static constexpr float kCrewSize = 2.5F, kCheerSize = 3.05F, kTurn = 0.8F;

  Tween Ashore() {
    shipTransform->SetActive(false);
    for (const Handle<Object> onThePier : {Handle<Object>(tumkaCaps), gold, pier2, whiteMen})
      onThePier->SetActive(true);
    FaceLeft(pirateRacoon);
    tumkaCaps->SetBool("WalkBool", true);
    return MoveLocalX(tumkaCaps, -0.12F, 1).Eased(Ease::Linear);
  }

  Handle<Object> shipTransform, gold, pier2, whiteMen;
  Handle<Animator> shipAnimator, jollyRogerAnimator, tumkaCaps, pirateRacoon, pirateCat;
  std::vector<Handle<Animator>> wavesAnimator;  ///< The first is used.
  Handle<Image> fader;
  Handle<Camera> mainCamera;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene61Controller);
