/*
 * Runs a weighing scene whose length comes from two spoken lines, with a slow zoom underneath.
 * OnCreate and OnStart place the pirates in their sorting layers and set the opening camera size,
 * then JustAdjust plays the scales, the first line, the cheering and the second line in order. The
 * cheering begins only when the first line is over, and lasts until the second one ends.
 */
#include "engine/graphics/Camera.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// On Mary's ship the stolen gold goes on her big scales, and her pirates cheer at its weight.
class Scene68Controller : public Component {
 public:
  static void Describe(Schema<Scene68Controller>& schema) {
    schema.Field("mainCamera", &Scene68Controller::mainCamera)
        .Field("WMAnimator", &Scene68Controller::WMAnimator)
        .Field("pirateAudio", &Scene68Controller::pirateAudio)
        .Optional()
        .Field("Mary", &Scene68Controller::Mary)
        .Field("cat", &Scene68Controller::cat)
        .Field("giraffe", &Scene68Controller::giraffe)
        .Field("leo", &Scene68Controller::leo)
        .Field("allPirates", &Scene68Controller::allPirates)
        .Field("upPirate", &Scene68Controller::upPirate);
  }

 private:
  static constexpr const char* kCheering = "radyytsa_piratu_2";

  void OnCreate() override {
    for (const auto& pirate : upPirate) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::DownRacon);
  }

  void OnStart() override {
    Desync(allPirates);
    MyUtilClass::SetSortingLayerToBody(leo, SortingLayer::UpRacoon);
    // The starting size has to be set before JustAdjust runs, as its zoom widens the view from
    // here: from 4.5 to 5 in 20 seconds, or 0.025 a second.
    mainCamera->size = 4.5F;
    Run(JustAdjust());
  }

  Routine JustAdjust() {
    // Not awaited, so the zoom runs on beneath the lines and the scene change doesn't wait for it.
    Zoom(mainCamera, 5, 20);
    co_await Seconds(0.2F);

    Sound("WeighingMachine").Play();
    WMAnimator->SetTrigger("WorkTrigger");
    co_await Say(Sound("tb-143").Polish("tb-56"));

    for (const auto& pirate : {cat, giraffe, leo}) pirate->SetTrigger("clamor");
    // The loop has no end of its own. The handle is kept so that the cheering can be stopped once
    // the second line is over.
    const PlayingSound cheering = Sound(kCheering).Loop();
    co_await Say(Sound("tb-144").Polish("tb-57"));

    cheering.Stop();
    SwitchTo(Scenes::Scene69);
  }

  Handle<Camera> mainCamera;
  Handle<Animator> WMAnimator, Mary, cat, giraffe, leo;
  Handle<AudioSource> pirateAudio;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene68Controller);
