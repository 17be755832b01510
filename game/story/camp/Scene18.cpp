/*
 * Holds for `StartDelay`, plays a sound together with the fright, lets Tumka speak, and after
 * `EndDelay` moves on to Scene19F.
 */
#include "game/story/steps/Steps.h"

/// Inside the barrel, Tumka takes fright at what she has heard.
class Scene18 : public Component {
 public:
  static void Describe(Schema<Scene18>& schema) {
    schema.Field("_tumka", &Scene18::_tumka)
        .Field("StartDelay", &Scene18::StartDelay)
        .Field("EndDelay", &Scene18::EndDelay)
        .Operation("Finish", &Scene18::Finish);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Seconds(StartDelay);
    Sound("ep-tb-2").Play();
    _tumka->SetTrigger("scary");
    // The sound above is not awaited, so this pause alone keeps the talk from following the fright
    // at once.
    co_await Seconds(2.3F);
    co_await TriggerTalk(_tumka, Sound("tb-15"));
    co_await Seconds(EndDelay);
    Finish();
  }

  void Finish() { SwitchTo(Scenes::Scene19F); }

  Handle<Animator> _tumka;
  float StartDelay = 0, EndDelay = 0;
};

REGISTER_COMPONENT(Scene18);
