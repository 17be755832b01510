#include "engine/animation/Animator.h"

/// Lets Mary's clips put the cauldron down and serve the two pirates.
class AnimationController : public Component {
 public:
  static void Describe(Schema<AnimationController>& schema) {
    schema.Field("kotelOn", &AnimationController::kotelOn)
        .Field("kotelOff", &AnimationController::kotelOff)
        .Field("animatorPig", &AnimationController::animatorPig)
        .Field("animatorFox", &AnimationController::animatorFox)
        .Operation("LayDown", &AnimationController::LayDown)
        .Operation("GetBowl", &AnimationController::GetBowl);
  }

 private:
  void LayDown() {
    kotelOn->SetActive(true);
    for (const auto& carried : kotelOff) carried->SetActive(false);
  }

  /// The pirate who is served goes on with whatever he is doing.
  void GetBowl(int numberPirate) {
    const Handle<Animator> served = numberPirate != 0 ? animatorFox : animatorPig;
    served->Play(served->Current().name);
  }

  Handle<Object> kotelOn;
  std::vector<Handle<Object>> kotelOff;
  Handle<Animator> animatorPig, animatorFox;
};

REGISTER_COMPONENT(AnimationController);
