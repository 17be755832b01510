/*
 * Offers the clip-switching methods to the scene as named operations, together with the animator
 * they play on, so that animation clips can call them.
 */
#include "game/minigames/action/rope_race/AnimateEnemyController.h"

namespace RopeRace {

void AnimateEnemyController::Describe(Schema<AnimateEnemyController>& schema) {
  using Self = AnimateEnemyController;
  schema.Field("animatorEnemyPlayer", &Self::animatorEnemyPlayer)
      .Operation("StartGo", &Self::StartGo)
      .Operation("StartIdle", &Self::StartIdle)
      .Operation("StartSmile", &Self::StartSmile)
      .Operation("Finish", &Self::Finish);
}

REGISTER_COMPONENT(AnimateEnemyController);

}  // namespace RopeRace
