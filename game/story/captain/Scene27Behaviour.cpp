/*
 * Sets timers for the first line and the scene's end, and moves the camera beside them.
 */
#include "framework/audio/FXSoundPlayer.h"
#include "game/story/steps/Steps.h"

/// Mary's spyglass sweeps the sea, overshoots a little island and comes back to it.
class Scene27Behaviour : public Component {
 public:
  static void Describe(Schema<Scene27Behaviour>& schema) { schema.Field("fxPlayer", &Scene27Behaviour::fxPlayer); }

 private:
  void OnStart() override {
    After(3, {this, [] { Voice("am-19").Polish("am-20").Play(); }});
    After(15, {this, [] { SwitchTo(Scenes::Scene28); }});
    Run(MoveCamera(Camera::Main()));
    fxPlayer->PlaySound(0, true);
    Sound("more_i_chaiki").Loop();
  }

  static Routine MoveCamera(Handle<Object> camera) {
    co_await MoveX(camera, 22, 10).Eased(Ease::Linear);
    Voice("am-20").Polish("am-21").Play();
    co_await MoveX(camera, 19.25F, 1);
    // Only the depth changes, to -5. The move starts at about 11 seconds and ends at 13, before
    // the switch at 15.
    Move(camera, Vec3(Vec2(camera->position()), -5), 2);
  }

  Handle<FXSoundPlayer> fxPlayer;
};

REGISTER_COMPONENT(Scene27Behaviour);
