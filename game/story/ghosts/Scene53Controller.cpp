/*
 * Plays a single timed shot that leads into Scene54.
 */
#include "game/story/steps/Steps.h"

/// The coral ship glides over the hidden lake with the gold aboard.
class Scene53Controller : public Component {
 public:
  static void Describe(Schema<Scene53Controller>& schema) {
    schema.Field("jollyRoger", &Scene53Controller::jollyRoger).Field("shipHolder", &Scene53Controller::shipHolder);
  }

 private:
  void OnStart() override { Run(Glide()); }

  Routine Glide() {
    Sound("LakeAmbience").Play();
    jollyRoger->Play("flag2");
    // The move is not awaited, so the wait below has to match its 10 s; a shorter one would cut
    // the glide off.
    Move(shipHolder, {2.2F, 0, 0}, 10);
    co_await Seconds(10);
    SwitchTo(Scenes::Scene54);
  }

  Handle<Animator> jollyRoger;
  Handle<Object> shipHolder;
};

REGISTER_COMPONENT(Scene53Controller);
