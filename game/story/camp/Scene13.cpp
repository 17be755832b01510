/*
 * Stages the scene as one chain of awaited steps, so a walk or a spoken line has to end before the
 * next begins. The clamour cascade is started beside that chain, and the crew's looping sound is
 * both started and stopped inside MarchUp. Most steps set an animator trigger, wait for the walk
 * or the line, set "exit" and let a frame pass before the next trigger. The last shout leads to
 * the map.
 */
#include "framework/audio/AudioController.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace {

constexpr float kClamorFadeSeconds = 0.5F;

}  // namespace

/// Mary marches the crew up to the captain and demands his hat. They settle on a race against Tumka.
class Scene13 : public Component {
 public:
  static void Describe(Schema<Scene13>& schema) {
    schema.Field("allCharacters", &Scene13::allCharacters)
        .Field("racoon", &Scene13::racoon)
        .Field("papaPirate", &Scene13::papaPirate)
        .Field("tumka", &Scene13::tumka)
        .Field("charactersPirate", &Scene13::charactersPirate)
        .Field("pointToFinishCharacters", &Scene13::pointToFinishCharacters)
        .Field("pointStepRacoon", &Scene13::pointStepRacoon)
        .Field("pointFinishPapa", &Scene13::pointFinishPapa)
        .Field("pointFinishTumka", &Scene13::pointFinishTumka)
        .Field("timeMoveCharacters", &Scene13::timeMoveCharacters)
        .Field("soundFxPirates", &Scene13::soundFxPirates);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(tumka, SortingLayer::DownRacon);
    Run(Plot());
    Run(ClamorCascade(charactersPirate));
  }

  Routine Plot() {
    co_await NextFrame();
    co_await MarchUp();
    co_await StepForward(racoon, pointStepRacoon);
    co_await TriggerTalk(racoon, Sound("am-2"));
    co_await NextFrame();
    co_await PapaShouts("dt-2");
    co_await NextFrame();

    // This run is started by its state name and not by a trigger, and it is left through the bool
    // "toIdle", which stays set afterwards.
    tumka->Play("spec_run1");
    co_await FrameWalk(tumka, pointFinishTumka, timeMoveCharacters);
    tumka->SetBool("toIdle", true);
    co_await NextFrame();

    co_await PapaBoasts();
    co_await TriggerTalk(racoon, Sound("am-3"));
    co_await NextFrame();
    co_await PapaShouts("dt-4");
    SwitchTo(Scenes::MapScene);
  }

  /// The crew clamours over the tune until the captain has come to meet it.
  Routine MarchUp() {
    // A loop has no end of its own: the StopSound below must name the same sound, and fades it
    // over half a second once the captain has arrived.
    Sound(soundFxPirates).Loop();
    racoon->SetTrigger("walk");
    co_await NextFrame();
    co_await FrameWalk(allCharacters, pointToFinishCharacters, timeMoveCharacters);
    Trigger(charactersPirate, "finishWalk");
    racoon->SetTrigger("exit");
    co_await NextFrame();

    co_await StepForward(papaPirate, pointFinishPapa);
    Trigger(charactersPirate, "exit");
    AudioControllerBase::StopSound(soundFxPirates, kClamorFadeSeconds);
    co_await NextFrame();
  }

  // How long this takes depends on the distance, since `timeMoveCharacters` is a speed: at 2 units
  // a second, a goal 6 units away is reached in 3 seconds.
  Routine StepForward(Handle<Animator> walker, Handle<Object> goal) {
    walker->SetTrigger("walk");
    co_await FrameWalk(walker, goal, timeMoveCharacters);
    walker->SetTrigger("exit");
    co_await NextFrame();
  }

  // The key is taken by value, so the coroutine keeps its own copy while it is suspended.
  Routine PapaShouts(std::string key) {
    papaPirate->SetTrigger("clamor");
    co_await SayWhole(Sound(key));
    papaPirate->SetTrigger("exit");
  }

  Routine PapaBoasts() {
    const Line boast = Sound("dt-3");
    // Only the Polish version has a laugh after the boast. LaughAfter runs alongside, so the
    // laugh's length is handed to SayWhole to make the wait allow for it. TriggerTalk is not used
    // there, and the "talk" trigger is set by hand.
    if (!InPolish()) {
      co_await TriggerTalk(papaPirate, boast);
      co_return;
    }
    const Line laugh = Sound("dt_laugh");
    papaPirate->SetTrigger("talk");
    Run(LaughAfter(boast, papaPirate, laugh));
    co_await SayWhole(boast, laugh.Length());
    // Leaves the captain at normal speed for the shout that follows.
    papaPirate->speed = 1;
  }

  Handle<Animator> racoon, papaPirate, tumka;
  Crowd charactersPirate;
  Handle<Object> allCharacters, pointToFinishCharacters, pointStepRacoon, pointFinishPapa, pointFinishTumka;
  float timeMoveCharacters = 0;  ///< A speed, in units a second.
  std::string soundFxPirates;
};

REGISTER_COMPONENT(Scene13);
