/*
 * Tells one scene by cutting between two cameras, timed against the spoken lines. LookThrough
 * leaves just the chosen camera's object active, and the plot awaits its stages in order: the
 * opening line over captain and ship, Tumka's run and question, the nod, the laugh. The icons are
 * optional: without an activator the scene keeps the same timing.
 */
#include "game/story/opening/IconsActivator.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/CameraMoveController.h"

/// The captain and his ship, seen by two cameras. Tumka runs up with her brush, he nods, and all laugh.
class Scene3L : public Component {
 public:
  static void Describe(Schema<Scene3L>& schema) {
    schema.Field("tumkaPirate", &Scene3L::tumkaPirate)
        .Field("papaPirate", &Scene3L::papaPirate)
        .Field("_cameraShip", &Scene3L::_cameraShip)
        .Field("_cameraCaptain", &Scene3L::_cameraCaptain)
        .Field("_activator", &Scene3L::_activator)
        .Field("positionTumka", &Scene3L::positionTumka)
        .Field("timeMove", &Scene3L::timeMove);
  }

 private:
  void OnCreate() override {
    // Both cameras are put at their start before either is shown, so the first picture is already
    // framed.
    _cameraShip->SetStartPosition(0);
    _cameraCaptain->SetStartPosition(0);
    LookThrough(_cameraCaptain);
  }

  void OnStart() override {
    if (_activator) _activator->StopShowIcons();
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(0.3F);
    co_await ShowCaptainAndShip();
    co_await TumkaAsks();

    _cameraCaptain->MoveCamera(2, 1);
    papaPirate->SetTrigger("nod");
    // The trigger gets a frame to take effect before the current clip is waited for; asked at
    // once, the animator could still be in the clip before the nod.
    co_await NextFrame();
    co_await CurrentAnimation(papaPirate);

    _cameraCaptain->MoveCamera(3, 2);
    Sound("smex_Wundo").Play();
    tumkaPirate->Play("joy");
    co_await SayWhole(Sound("tb-5"), 1);
    SwitchTo(Scenes::MapScene);
  }

  Routine ShowCaptainAndShip() {
    const Line telling = Sound("tb-3");
    // The line is started and not awaited; the steps below add up to its length instead. For a
    // line of nine seconds the captain has three, then the ship has two before the icons and four
    // after them, and the cut back falls on the ninth. The sums need a line of at least five
    // seconds.
    telling.Play();
    co_await _cameraCaptain->MoveCameraWait(0, 3);
    LookThrough(_cameraShip);
    _cameraShip->MoveCamera(0, telling.Length() - 3);
    co_await Seconds(2);
    if (_activator) _activator->ActivateIcons();
    co_await Seconds(telling.Length() - 5);
    LookThrough(_cameraCaptain);
  }

  Routine TumkaAsks() {
    tumkaPirate->Play("spec_run");
    co_await Move(tumkaPirate, positionTumka, timeMove).Eased(Ease::Linear);
    tumkaPirate->SetBool("toIdle", true);
    co_await Sound("tb-4").Play();

    _cameraCaptain->MoveCamera(1, 1);
    tumkaPirate->SetTrigger("upBrush");
    co_await NextFrame();
    co_await NextFrame();
    co_await CurrentAnimation(tumkaPirate);
  }

  // Both are set on every call, so a cut can't leave two cameras active, whichever was showing
  // before.
  void LookThrough(Handle<CameraMoveController> camera) {
    _cameraShip->object().SetActive(camera == _cameraShip);
    _cameraCaptain->object().SetActive(camera == _cameraCaptain);
  }

  Handle<Animator> tumkaPirate, papaPirate;
  Handle<CameraMoveController> _cameraShip, _cameraCaptain;
  Handle<IconsActivator> _activator;
  Handle<Object> positionTumka;
  float timeMove = 0;
};

REGISTER_COMPONENT(Scene3L);
