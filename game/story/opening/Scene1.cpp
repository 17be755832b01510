#include "engine/device/Device.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/tween/Motions.h"
#include "game/story/opening/Level.h"

namespace {

// The close-up on Tumka as a 16:9 screen shows it: the camera's size, and its lower edge.
constexpr float kCloseUpSize = 3.2F;
constexpr float kCloseUpBottom = -4.6F;
constexpr float kCloseInSeconds = 2.5F;

}  // namespace

/// Five friends sit on a meadow and talk in turn while the narrator tells; Tumka speaks last.
class Scene1 : public Component {
 public:
  static void Describe(Schema<Scene1>& schema) {
    schema.Field("TumkAnimator", &Scene1::TumkAnimator)
        .Field("GirafeAnimator", &Scene1::GirafeAnimator)
        .Field("DogAnimator", &Scene1::DogAnimator)
        .Field("PigAnimator", &Scene1::PigAnimator)
        .Field("EnotAnimator", &Scene1::EnotAnimator)
        .Field("camera", &Scene1::camera);
  }

 private:
  void OnStart() override {
    Play({TumkAnimator, GirafeAnimator, DogAnimator, PigAnimator, EnotAnimator}, "idle_sit");
    PlayAmbience();
    Device::SetSleepTimeout(Host::kNeverSleep);
    Run(Plot());
  }

  void PlayAmbience() {
    Sound("datel").Play(0.6F);
    Sound("Ptizu").Play(0.6F);
    Sound("meadow_backgroud_small").Play().OnComplete({this, &Scene1::PlayAmbience});
  }

  Routine Plot() {
    const float turn = Sound("n-1").Length() / 5;
    Sound("n-1").Play();
    co_await Seconds(turn);
    for (const auto& speaker : {PigAnimator, GirafeAnimator, EnotAnimator}) co_await TakeTurn(speaker, turn);
    co_await TakeTurn(DogAnimator, 2);
    CloseIn();
    Sound("tb-1").Play();
    co_await TakeTurn(TumkAnimator, Sound("tb-1").Length());
    co_await Seconds(1);
    GoOnTo(Scenes::Scene2, 2);
    Destroy();
  }

  /// A narrower screen stops as wide as 16:9, and no lower, so that the pig and the dog stay in.
  void CloseIn() {
    const float size = kCloseUpSize * std::max(1.F, 16.F / 9 / Screen::Aspect());
    Zoom(camera, size, kCloseInSeconds).Eased(Ease::InOutSine);
    MoveY(camera->object(), kCloseUpBottom + size, kCloseInSeconds).Eased(Ease::InOutSine);
  }

  static Routine TakeTurn(Handle<Animator> speaker, float seconds) {
    speaker->Play("idle_talk_sit");
    co_await Seconds(seconds);
    speaker->Play("idle_sit");
  }

  Handle<Animator> TumkAnimator, GirafeAnimator, DogAnimator, PigAnimator, EnotAnimator;
  Handle<Camera> camera;
};

REGISTER_COMPONENT(Scene1);
