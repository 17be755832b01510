#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/audio/FXSoundPlayer.h"
#include "game/story/steps/Steps.h"

/// Mary stamps up to her table and sweeps everything off it: the jar and the cutting board fly, the pans clatter in a
/// cloud of dust, and a baby kraken tumbles out of the jar. Her sweep's four hits drive the scene to its end.
class Scene94Controller : public Component {
 public:
  static void Describe(Schema<Scene94Controller>& schema) {
    schema.Field("mainCamera", &Scene94Controller::mainCamera)
        .Field("fxPlayer", &Scene94Controller::fxPlayer)
        .Field("maryTransform", &Scene94Controller::maryTransform)
        .Field("maryAnimator", &Scene94Controller::maryAnimator)
        .Field("maryPan", &Scene94Controller::maryPan)
        .Field("jar", &Scene94Controller::jar)
        .Field("cuttingBoard", &Scene94Controller::cuttingBoard)
        .Field("jarAddForce", &Scene94Controller::jarAddForce)
        .Field("kraken", &Scene94Controller::kraken)
        .Field("krakenRb2d", &Scene94Controller::krakenRb2d)
        .Field("krakenForce", &Scene94Controller::krakenForce)
        .Operation("HitDishes", &Scene94Controller::HitDishes);
  }

  /// One hit of her sweep: the jar, the pans into the dust, the cutting board, the pans back. Later hits do nothing.
  void HitDishes() {
    switch (step++) {
      case 0:
        jar->ApplyForce({jarAddForce, 0});
        Sound("DishesOnCkitchen").Play();
        CallAfter(kKrakenDelay, {this, [this] { TumbleOut(); }});
        break;
      case 1:
        SetPanLayer(SortingLayer::Dust);
        break;
      case 2:
        cuttingBoard->ApplyForce({jarAddForce, 0});
        break;
      case 3:
        SetPanLayer(SortingLayer::Default);
        Run(EndCutsene());
        break;
      default:
        break;
    }
  }

 private:
  static constexpr int kFootsteps = 1;
  static constexpr float kKrakenDelay = 0.2F;
  /// The layer of things that fall past the table top to the floor.
  static constexpr int kFallingLayer = 9;

  void OnStart() override { Run(Start()); }

  Routine Start() {
    step = 0;
    maryAnimator->SetBool("Angry", true);
    co_await Seconds(0.2F);
    Sound("tb-170").Polish("tb-82").Play();
    fxPlayer->PlayWithDelay(kFootsteps, 0.3F);
    maryAnimator->SetBool("WalkBool", true);
    MoveX(maryTransform, -4, 1.5F).Eased(Ease::Linear);
    co_await Seconds(1.5F);
    maryAnimator->SetBool("WalkBool", false);
    fxPlayer->StopSound(kFootsteps);
    maryAnimator->SetTrigger("Sgrebaet");
  }

  void TumbleOut() {
    kraken->SetLayer(kFallingLayer);
    krakenRb2d->ApplyForce(Vec2{-0.5F, 2} * krakenForce);
  }

  void SetPanLayer(SortingLayer layer) {
    for (const auto& pan : maryPan) pan->sortingLayer = layer;
  }

  Routine EndCutsene() {
    Zoom(mainCamera, 4, 5).Eased(Ease::Linear);
    co_await Seconds(0.5F);
    maryAnimator->SetBool("AngryTalkBool", true);
    co_await Say(Sound("am-147").Polish("am-30"));
    maryAnimator->SetBool("AngryTalkBool", false);
    co_await Say(Sound("tb-171").Polish("tb-83"));
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene95);
  }

  Handle<Camera> mainCamera;
  Handle<FXSoundPlayer> fxPlayer;
  Handle<Object> maryTransform, kraken;
  Handle<Animator> maryAnimator;
  std::vector<Handle<SpriteRenderer>> maryPan;
  Handle<PhysicsBody> jar, cuttingBoard, krakenRb2d;
  float jarAddForce = 860;
  float krakenForce = 0;
  int step = 0;
};

REGISTER_COMPONENT(Scene94Controller);
