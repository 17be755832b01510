#include "game/story/captain/AtTheBow.h"

/// The pig asks what to do with Tumka, and Mary takes out her spyglass to find an island.
class Scene26Behaviour : public AtTheBow {
 private:
  void OnStart() override { Run(PirateSay()); }

  Routine PirateSay() {
    LookAt(pig, raccoon);
    LookAt(raccoon, pig);
    LookAt(cat, pig);
    co_await Speak(animators.at(pig), Voice("p1-3"), 0.5F);
    co_await RaccoonSay();
  }

  Routine RaccoonSay() {
    const Handle<Animator> mary = animators.at(raccoon);
    AllLookAtTumka();
    mary->SetTrigger("talk");
    co_await SayTrimmed(Voice("am-18").Polish("am-19"), 1);
    mary->SetTrigger("exit");
    co_await Seconds(0.3F);

    Laugh();
    Smile(true);
    co_await Seconds(2);
    mary->Play("enot s truboy");
    Smile(false);
    co_await Seconds(6);
    SwitchTo(Scenes::Scene27);
  }

  void Smile(bool on) {
    for (const auto& pirate : pirates()) pirate->SetBool("SmileBool", on);
  }
};

REGISTER_COMPONENT(Scene26Behaviour);
