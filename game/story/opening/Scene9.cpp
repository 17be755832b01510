/*
 * Sets the ship rocking, gives it half a second alone, then waits out the whole line before
 * storing level 10 and switching scene.
 */
#include "game/story/opening/Level.h"

/// The ship sails on while Tumka tells.
class Scene9 : public Component {
 public:
  static void Describe(Schema<Scene9>& schema) { schema.Field("ship", &Scene9::ship); }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    ship->Play("korabl_kachaetsya");
    co_await Seconds(0.5F);
    co_await SayWhole(Sound("tb-9"));
    GoOnTo(Scenes::Scene10_1, 10);
  }

  Handle<Animator> ship;
};

REGISTER_COMPONENT(Scene9);
