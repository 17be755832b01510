/*
 * Plays Mary's two clips to their ends, then her line, the shared laugh and the switch to the next
 * scene, all in one routine. The spyglass sound alone runs on a timer beside it.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/story/captain/AtTheBow.h"

/// Mary puts the spyglass away, and points the way with her frying pan.
class Scene28Behaviour : public AtTheBow {
 public:
  static void Describe(Schema<Scene28Behaviour>& schema) {
    schema.Extends<AtTheBow>()
        .Field("pan", &Scene28Behaviour::pan)
        .Operation("EnotLookAtTrumpet", &Scene28Behaviour::EnotLookAtTrumpet);
  }

  /// The length of the clip that it plays now.
  static float LengthAnimation(Handle<Animator> animator) { return animator->Current().length; }

 private:
  void OnStart() override { Run(RaccoonSay()); }

  Routine RaccoonSay() {
    const Handle<Animator> mary = animators.at(raccoon);
    AllLookAtTumka();
    After(1.5F, {this, [this] { fxPlayer->PlaySound(kSpyglass, false); }});
    for (const char* state : {"enotTruboyOut", "enotSkovoroda"}) {
      mary->Play(state);
      // The new state gets a frame to take hold, so that the wait below measures its clip and not
      // the previous one.
      co_await NextFrame();
      co_await CurrentAnimation(mary);
    }

    mary->SetTrigger("talk2");
    co_await SayTrimmed(Voice("am-21").Polish("am-22"), 0.78F);
    // The pan's own sprite appears after the line, just before the talking pose is left.
    pan->SetEnabled(true);
    mary->SetTrigger("exit");
    co_await Seconds(0.3F);

    Laugh();
    Play(pirates(), "smile");
    co_await Seconds(2);
    SwitchTo(Scenes::Scene29);
  }

  void EnotLookAtTrumpet() {
    animators.at(raccoon)->Play("enot s truboy");
    Play(pirates(), "idle");
  }

  Handle<SpriteRenderer> pan;
};

REGISTER_COMPONENT(Scene28Behaviour);
