/*
 * Drives the junk with endless routines: a single Drift takes the pieces across one after another,
 * while a Sway for each piece turns it. The two can share an object because one changes its x and
 * the other its angle.
 */
#include <array>

#include "engine/physics/PhysicsBody.h"
#include "game/minigames/action/storm/MiniGame15Controller.h"
#include "game/story/steps/Steps.h"

namespace minigame15 {

/// Junk that the waves carry past the ship, one piece at a time, rocking as it floats.
class GarbageController : public Component {
 public:
  static void Describe(Schema<GarbageController>& schema) { schema.Field("garbages", &GarbageController::garbages); }

 private:
  static constexpr float kGone = 12, kComing = -11.79F;
  static constexpr std::array<float, 3> kGarbageSway{-15, 0, 15};

  void OnStart() override {
    Run(Drift());
    for (const Handle<PhysicsBody>& garbage : garbages) Run(Sway(garbage->object()));
  }

  Routine Drift() {
    const Handle<MiniGame15Controller> game = MiniGame15Controller::instance();
    while (true) {
      const Handle<Object> garbage = Random::Pick(garbages)->object();
      const float seconds = Random::Range(game->minDelayGarbageMove, game->maxDelayGarbageMove);
      co_await MoveX(garbage, kGone, seconds).Eased(Ease::Linear);
      // A piece's first crossing starts where it stands; later ones start here, 23.79 units before
      // kGone.
      garbage->SetX(kComing);
    }
  }

  static Routine Sway(Handle<Object> garbage) {
    while (true) {
      const float seconds = Random::Range(1.5F, 2);
      // After 15 the next round goes straight back to -15, twice the angle of the other swings in
      // a similar time, so that swing is the quickest.
      for (const float angle : kGarbageSway) {
        co_await Rotate(garbage, {0, 0, angle}, seconds).Eased(Ease::Linear);
      }
    }
  }

  std::vector<Handle<PhysicsBody>> garbages;
};

REGISTER_COMPONENT(GarbageController);

}  // namespace minigame15
