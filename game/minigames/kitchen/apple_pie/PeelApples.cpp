#include "game/minigames/kitchen/apple_pie/PeelApples.h"

#include "engine/core/Time.h"
#include "game/minigames/kitchen/KitchenController.h"

REGISTER_COMPONENT(PeelApples);

void PeelApples::Describe(Schema<PeelApples>& schema) {
  schema.Field("needParts", &PeelApples::needParts).Field("part7", &PeelApples::part7);
}

void PeelApples::NextParts() {
  if (++countAppleParts < needParts) return;
  countAppleParts = 0;
  if (std::exchange(activeSecondPhase, true)) return Finish();
  Move(part7, {0, -5}, 1);
  CallAfter(Time::kStep, {this, &PeelApples::Finish});
}

void PeelApples::Finish() {
  // Peel that is still falling when the slicing begins would count as a sliced apple.
  const Handle<KitchenController> game = KitchenController::instance();
  if (game->current_stage == KitchenController::Stages::stage_5) game->NextStage();
}
