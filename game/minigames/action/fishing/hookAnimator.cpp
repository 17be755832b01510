#include "game/minigames/action/fishing/TumkaControllMG9.h"

/// Lets the hook fly when Tumka's animator comes to the swing: `enter: OnStateEnter`, on exactly one state.
class hookAnimator : public Component {
 public:
  static void Describe(Schema<hookAnimator>& schema) { schema.Operation("OnStateEnter", &hookAnimator::OnStateEnter); }

 private:
  void OnStateEnter() {
    if (const auto angler = object().Get<TumkaControllMG9>()) angler->Hook();
  }
};

REGISTER_COMPONENT(hookAnimator);
