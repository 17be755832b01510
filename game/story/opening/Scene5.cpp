#include "game/story/opening/Level.h"

/// The ship rocks at sea under her new sails.
class Scene5 : public Component {
 public:
  static void Describe(Schema<Scene5>& schema) { schema.Field("ship", &Scene5::ship); }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    ship->Play("korabl_kachaetsya");
    co_await Seconds(3);
    GoOnTo(Scenes::Scene6, 6);
  }

  Handle<Animator> ship;
};

REGISTER_COMPONENT(Scene5);
