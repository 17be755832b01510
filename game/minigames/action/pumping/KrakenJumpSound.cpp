#include "engine/physics/Collider.h"
#include "game/story/steps/Steps.h"

namespace Torvik {

/// A soft click whenever something bounces off the kraken, but for the ball of the skittles.
class KrakenJumpSound : public Component, public BumpListener {
 public:
  static void Describe(Schema<KrakenJumpSound>& /*schema*/) {}

 private:
  void OnBumpEnd(Collider& other) override {
    if (other.object().tag() != "bowler") Sound("Button - Click").Play();
  }
};

REGISTER_COMPONENT(KrakenJumpSound);

}  // namespace Torvik
