#include "game/minigames/action/chase/TumkaControlMiniGame5.h"

namespace ChaseRunner {

/// The runner's head, which minds what hangs from above.
class TumkaHeadContollerMG5 : public Component, public OverlapListener {
  void OnOverlap(Collider& other) override {
    if (other.tag() == "target_up_head") object().GetAbove<TumkaControlMiniGame5>()->FallDown();
  }
};

REGISTER_COMPONENT(TumkaHeadContollerMG5);

}  // namespace ChaseRunner
