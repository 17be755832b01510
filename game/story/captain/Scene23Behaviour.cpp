/*
 * Runs Mary's entrance and the spoken plot side by side. The entrance takes 2 seconds and sets off
 * the first cheer, and the plot waits 5 before its first line, so the two do not overlap. The plot
 * then alternates lines, cheers and confetti until it leaves for the map.
 */
#include "engine/core/Log.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/story/captain/Revelry.h"

/// Mary tells the crew that the captain sleeps, and puts on his hat.
class Scene23Behaviour : public Revelry {
 public:
  static void Describe(Schema<Scene23Behaviour>& schema) {
    schema.Extends<Revelry>().Operation("Finish", &Scene23Behaviour::Finish);
  }

  /// The length of the clip that it plays now, whose name goes to the log.
  static float LenthAnimation(Handle<Animator> animator) {
    Log::Info("{}", animator->Current().clip);
    return animator->Current().length;
  }

 private:
  enum Fx { kSteps = 1, kCheers };

  void OnStart() override {
    AudioControllerBase::Pause(false);
    Run(Entrance());
    Run(Plot());
  }

  Routine Entrance() {
    fxPlayer->PlayWithDelay(kSteps, 0.3F);
    raccoon()->SetTrigger("walk");
    co_await MoveBy(raccoon(), {-4, 0}, 2);
    StartRejoice("pirate1");
    raccoon()->SetTrigger("exit");
    fxPlayer->StopSound(kSteps);
  }

  Routine Plot() {
    co_await Seconds(5);
    co_await RaccoonSay(Sound("am-14").Polish("am-15"));
    co_await Salute();

    raccoon()->Play("shlyapa");
    // A frame passes first, so that CurrentAnimation finds the hat clip and not the one before it.
    co_await NextFrame();
    co_await CurrentAnimation(raccoon());
    raccoon()->Play("idle");
    StartRejoice("clamor");
    co_await Seconds(0.35F);
    co_await Salute();

    co_await RaccoonSay(Sound("am-15").Polish("am-16"));
    // Not stopped, unlike the shots in Salute: it fires on until the scene is left.
    Run(RandomShot(0.5F));
    co_await Seconds(2);
    Finish();
  }

  /// The crew is quiet for the line, and cheers it.
  Routine RaccoonSay(Line line) {
    IdlePerson();
    raccoon()->SetTrigger("talk");
    co_await Say(line);
    raccoon()->SetTrigger("exit");
    StartRejoice("clamor");
  }

  Routine Salute() {
    // RandomShot never returns, so it is run by handle and stopped after 2 seconds instead of
    // being awaited.
    const RoutineHandle shot = Run(RandomShot(0.5F));
    co_await Seconds(2);
    shot.Stop();
  }

  void StartRejoice(const std::string& trigger) {
    fxPlayer->PlaySound(kCheers, false);
    TriggerRaggedly(trigger);
  }

  void IdlePerson() {
    for (const auto& pirate : pirates()) pirate->SetBool("exit", true);
    // The stop comes half a second into the line. A shorter line would let it cut off the cheer
    // that follows.
    After(0.5F, {this, [this] { fxPlayer->StopSound(kCheers); }});
  }

  void Finish() { SwitchTo(Scenes::MapScene); }
};

REGISTER_COMPONENT(Scene23Behaviour);
