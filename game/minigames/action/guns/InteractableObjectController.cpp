/*
 * Answers a tap on a piece of junk by turning off its collider and handing it, with its own
 * timings, to the parent that fades and hides it.
 */
#include "engine/input/PressListener.h"
#include "engine/physics/Collider.h"
#include "game/minigames/action/guns/DisappearingObjectsParentController.h"
#include "game/minigames/action/guns/MiniGame17Controller.h"

/// A piece of junk, which goes away when it is tapped. One that `isShouldAsk` waits for the game to let it.
class InteractableObjectController : public Component, public PressListener {
 public:
  static void Describe(Schema<InteractableObjectController>& schema) {
    using Self = InteractableObjectController;
    schema.Field("isShouldAsk", &Self::isShouldAsk)
        .Field("scalePulseDuration", &Self::scalePulseDuration)
        .Field("disappearingDelay", &Self::disappearingDelay)
        .Field("scaleMultiplier", &Self::scaleMultiplier);
  }

 private:
  void OnCreate() override { parentController = object().parent()->Get<DisappearingObjectsParentController>(); }

  void OnPress(Vec2 /*point*/) override {
    // Without isShouldAsk the piece can go at any time, even before free play. A refused tap
    // leaves isClicked unset, so the piece can be tapped again later.
    if (isClicked || (isShouldAsk && !MiniGame17Controller::Instance()->GetCanTap())) return;
    isClicked = true;
    object().Get<Collider>()->SetEnabled(false);
    // With the defaults it swells for 0.3 seconds, shrinks back for 0.3 and fades for 1, so it is
    // hidden 1.6 seconds after the tap.
    parentController->DeactivateChild(object(), scalePulseDuration, disappearingDelay, scaleMultiplier);
  }

  Handle<DisappearingObjectsParentController> parentController;
  bool isShouldAsk = false;
  bool isClicked = false;
  float scalePulseDuration = 0.3F;
  float disappearingDelay = 1;
  float scaleMultiplier = 1.2F;
};

REGISTER_COMPONENT(InteractableObjectController);
