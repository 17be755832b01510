/*
 * Copies the player's position onto its own object once per physics step while the controller
 * reports a change of level.
 */
#include "game/minigames/action/chase/MoveCameraBehindPlayer.h"

namespace ChaseRunner {

void MoveCameraBehindPlayer::Describe(Schema<MoveCameraBehindPlayer>& schema) {
  schema.Field("mainScript", &MoveCameraBehindPlayer::mainScript)
      .Field("player", &MoveCameraBehindPlayer::player)
      .Operation("StartMoveBehindPlayer", &MoveCameraBehindPlayer::StartMoveBehindPlayer);
}

Routine MoveCameraBehindPlayer::StartMoveBehindPlayer() {
  // If no change is under way at the start, it ends without a single move.
  while (mainScript->GetIsChangeLevel()) {
    object().SetPosition(player->position());
    co_await NextPhysicsStep();
  }
}

REGISTER_COMPONENT(MoveCameraBehindPlayer);

}  // namespace ChaseRunner
