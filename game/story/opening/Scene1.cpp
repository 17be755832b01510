/*
 * Plays the opening talk by the clock: the narrator's line runs on its own while the friends take
 * turns at a talking clip, and Tumka's turn lasts as long as her own line. The birdsong and meadow
 * sounds go round beside it, independent of the plot. At the end level 2 is stored along with the
 * change of scene, for the later scenes that read it.
 */
#include "engine/device/Device.h"
#include "game/story/opening/Level.h"

/// Five friends sit on a meadow and talk in turn while the narrator tells; Tumka speaks last.
class Scene1 : public Component {
 public:
  static void Describe(Schema<Scene1>& schema) {
    schema.Field("TumkAnimator", &Scene1::TumkAnimator)
        .Field("GirafeAnimator", &Scene1::GirafeAnimator)
        .Field("DogAnimator", &Scene1::DogAnimator)
        .Field("PigAnimator", &Scene1::PigAnimator)
        .Field("EnotAnimator", &Scene1::EnotAnimator)
        .Field("CameraAnimator", &Scene1::CameraAnimator);
  }

 private:
  void OnStart() override {
    Play({TumkAnimator, GirafeAnimator, DogAnimator, PigAnimator, EnotAnimator}, "idle_sit");
    PlayAmbience();
    Device::SetSleepTimeout(Host::kNeverSleep);
    Run(Plot());
  }

  // Calls itself again whenever the meadow sound ends, so that sound's length sets the round for
  // all three; the other two are started afresh each time, whether long or short.
  void PlayAmbience() {
    Sound("datel").Play(0.6F);
    Sound("Ptizu").Play(0.6F);
    Sound("meadow_backgroud_small").Play().OnComplete({this, &Scene1::PlayAmbience});
  }

  Routine Plot() {
    // A fifth of the narration is the unit of time. With a line of ten seconds a turn is two: one
    // passes before anyone speaks, three speakers bring it to eight, and the dog's fixed two
    // seconds end it at ten.
    const float turn = Sound("n-1").Length() / 5;
    Sound("n-1").Play();
    co_await Seconds(turn);
    for (const auto& speaker : {PigAnimator, GirafeAnimator, EnotAnimator}) co_await TakeTurn(speaker, turn);
    co_await TakeTurn(DogAnimator, 2);
    CameraAnimator->Play("CamScene1");
    Sound("tb-1").Play();
    co_await TakeTurn(TumkAnimator, Sound("tb-1").Length());
    co_await Seconds(1);
    GoOnTo(Scenes::Scene2, 2);
    Destroy();
  }

  static Routine TakeTurn(Handle<Animator> speaker, float seconds) {
    speaker->Play("idle_talk_sit");
    co_await Seconds(seconds);
    speaker->Play("idle_sit");
  }

  Handle<Animator> TumkAnimator, GirafeAnimator, DogAnimator, PigAnimator, EnotAnimator, CameraAnimator;
};

REGISTER_COMPONENT(Scene1);
