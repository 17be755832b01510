#include "game/minigames/action/storm/MiniGame15Controller.h"
#include "game/minigames/action/storm/ShipController.h"
#include "game/story/storm/Weather.h"

namespace minigame15 {

/// The storm cloud over the ship: it sways to and fro, rumbles, and now and then sends down a lightning.
class CloudController : public Component {
 public:
  static void Describe(Schema<CloudController>& schema) {
    schema.Field("lightningAnimator", &CloudController::lightningAnimator)
        .Operation("LightningSound", &CloudController::LightningSound);
  }

  /// The lightning's clip calls this at each bolt.
  void LightningSound() { Sound("lightning").Play(); }

 private:
  void OnStart() override {
    Sound("storm").Loop(0.8F);
    Run(CloudMove(object()));
    Run(Lightning());
  }

  Routine Lightning() {
    const Handle<MiniGame15Controller> game = MiniGame15Controller::instance();
    while (true) {
      const int kind = Random::Int(1, 5);
      co_await Seconds(Random::Range(game->minLightningDelay, game->maxLightningDelay));
      lightningAnimator->SetTrigger("Splash" + std::to_string(kind));
      co_await Seconds(1);
      ShipController::instance()->StartFireBurns(kind);
    }
  }

  Handle<Animator> lightningAnimator;
};

REGISTER_COMPONENT(CloudController);

}  // namespace minigame15
