/*
 * Ends a stage with a single touch: the touch enables the object's animator and calls `NextStage`.
 * The picture of the product in the bowl is switched on separately, through the operation.
 */
#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/KitchenController.h"

/// A thing that, touched in its own stage, animates itself into the bowl and ends that stage.
class MoveToBowl : public Component {
 public:
  static void Describe(Schema<MoveToBowl>& schema) {
    schema.Field("stage", &MoveToBowl::stage)
        .Field("product_in_bowl", &MoveToBowl::product_in_bowl)
        .Operation("Activate_product_in_bowl", &MoveToBowl::Activate_product_in_bowl);
  }

 private:
  void OnEnable() override { Gestures::Listen(GestureKind::Start, this, &MoveToBowl::OnTouch); }

  void OnTouch(const Gesture& touch) {
    const auto game = KitchenController::instance();
    // Once the game has moved to another stage, further touches are ignored.
    if (!touch.IsOn(object()) || game->current_stage != stage) return;
    object().Get<Animator>()->SetEnabled(true);
    // Called at once, so the next stage starts while the animation is still running.
    game->NextStage();
  }

  void Activate_product_in_bowl() { product_in_bowl->SetActive(true); }

  KitchenController::Stages stage = KitchenController::Stages::DoNothing;
  Handle<Object> product_in_bowl;
};

REGISTER_COMPONENT(MoveToBowl);
