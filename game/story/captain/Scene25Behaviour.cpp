/*
 * Alternates the crew's cheering with Mary's two lines, then lets the pirates speak while confetti
 * flies.
 */
#include "game/story/captain/Revelry.h"

/// The crew cheers its new captain, and three pirates say what they wish for.
class Scene25Behaviour : public Revelry {
 private:
  static constexpr int kCheers = 1;

  void OnStart() override { Run(RaccoonSay()); }

  Routine RaccoonSay() {
    StartRejoice();
    co_await Seconds(5);
    IdlePerson();
    raccoon()->SetTrigger("talk");
    co_await Say(Voice("am-16").Polish("am-17"));
    co_await Say(Voice("am-17").Polish("am-18"));
    raccoon()->SetTrigger("exit");
    co_await Seconds(0.5F);
    StartRejoice();
    co_await Seconds(1);
    Run(SayPirates());
    co_await Seconds(2);
    // This await never ends. The scene is left by SayPirates, which runs beside it.
    co_await RandomShot(1);
  }

  Routine SayPirates() {
    co_await Say(Voice("p1-2"));
    co_await Seconds(1);
    co_await Say(Voice("p2-1"));
    co_await Seconds(1);
    co_await Say(Voice("p3-1"));
    SwitchTo(Scenes::Scene26);
  }

  void StartRejoice() {
    fxPlayer->PlaySound(kCheers, true);
    TriggerRaggedly("clamor");
  }

  void IdlePerson() {
    Raggedly([](Animator& pirate) { pirate.SetBool("exit", true); });
    // The pirates fall quiet after 0.2 to 0.65 seconds, so the cheering sound stops at about the
    // same time.
    After(0.5F, {this, [this] { fxPlayer->StopSound(kCheers); }});
  }
};

REGISTER_COMPONENT(Scene25Behaviour);
