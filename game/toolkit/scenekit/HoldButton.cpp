#include "engine/scene/Action.h"
#include "engine/tween/Motions.h"
#include "engine/ui/UiEvents.h"

/// A button for as long as it is held: one set of operations when a finger comes down on its collider or rectangle,
/// and another when the finger is lifted, wherever it is by then. It shrinks a little while held.
class HoldButton : public Component, public UiPressReceiver {
 public:
  static void Describe(Schema<HoldButton>& schema) {
    schema.Field("onPress", &HoldButton::onPress).Field("onRelease", &HoldButton::onRelease);
  }

 private:
  static constexpr float kHeld = 0.88F;
  static constexpr float kSeconds = 0.08F;

  void OnStart() override { rest = object().localScale(); }

  void OnPointerDown(const UiPointer& /*pointer*/) override {
    Scale(object(), rest * kHeld, kSeconds);
    for (const Action& action : onPress) action();
  }
  void OnPointerUp(const UiPointer& /*pointer*/) override {
    Scale(object(), rest, kSeconds);
    for (const Action& action : onRelease) action();
  }

  std::vector<Action> onPress, onRelease;
  Vec3 rest{1};
};

REGISTER_COMPONENT(HoldButton);
