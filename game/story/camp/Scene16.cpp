/*
 * Plays the scene from first to last in Plot: Tumka's creeping, her jump, a line, then Mary's walk
 * under a second line. The end of that second line closes the scene, not the end of Mary's walk.
 * Finish is also registered as an operation, so it can be called by name.
 */
#include "engine/core/Time.h"
#include "framework/audio/TumkaWalk.h"
#include "game/story/steps/Steps.h"

/// Tumka creeps through the kitchen and jumps into a barrel. Mary walks past it and notices nothing.
class Scene16 : public Component {
 public:
  static void Describe(Schema<Scene16>& schema) {
    schema.Field("tumka", &Scene16::tumka)
        .Field("racoon", &Scene16::racoon)
        .Field("tumkaWalkController", &Scene16::tumkaWalkController)
        .Field("finishPositionTumka", &Scene16::finishPositionTumka)
        .Field("finishPositionRacoon", &Scene16::finishPositionRacoon)
        .Field("barrelAnimator", &Scene16::barrelAnimator)
        .Field("timeMove", &Scene16::timeMove)
        .Field("timeMoveRacoon", &Scene16::timeMoveRacoon)
        .Field("barrelFx", &Scene16::barrelFx)
        .Operation("Finish", &Scene16::Finish);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await NextFrame();
    co_await Creep();
    tumka->SetTrigger("jump");
    co_await Seconds(0.8F);
    Sound(barrelFx).Play();
    barrelAnimator->SetTrigger("jump");
    co_await NextFrame();
    co_await CurrentAnimation(barrelAnimator);
    co_await SayWhole(Sound("tb-13"));

    racoon->SetTrigger("walk");
    // Not awaited, so she walks while the line is spoken. StopMary is reached only if
    // `timeMoveRacoon` is shorter than the wait below.
    Move(racoon, finishPositionRacoon, timeMoveRacoon).Eased(Ease::Linear).OnComplete({this, &Scene16::StopMary});
    co_await SayWhole(Sound("tb-14"), 0.1F);
    Finish();
  }

  /// Her clip sets the pace for as long as it lasts; the rest of the way takes `timeMove`.
  Routine Creep() {
    tumka->SetTrigger("steal");
    // Without this frame the former clip could still be current, and the loop would end before it
    // began.
    co_await NextFrame();
    for (Object& body = tumka->object(); tumka->Current().name == "kradetsya";) {
      if (!tumkaWalkController->stop) {
        // One unit a second, so a frame of 0.02 seconds moves her 0.02 units; while `stop` is set
        // she stays where she is.
        body.SetPosition(MoveTowards(body.position(), finishPositionTumka->position(), Time::Delta()));
      }
      co_await NextFrame();
    }
    // The pace depends on what the loop has left: 3 units in a `timeMove` of 2 seconds make 1.5
    // units a second.
    co_await Move(tumka, finishPositionTumka, timeMove).Eased(Ease::Linear);
  }

  void StopMary() { racoon->SetTrigger("exit"); }
  void Finish() { SwitchTo(Scenes::MapScene); }

  Handle<Animator> tumka, racoon, barrelAnimator;
  Handle<TumkaWalk> tumkaWalkController;
  Handle<Object> finishPositionTumka, finishPositionRacoon;
  float timeMove = 0, timeMoveRacoon = 0;  ///< In seconds.
  std::string barrelFx;
};

REGISTER_COMPONENT(Scene16);
