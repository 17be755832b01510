/*
 * Moves an object to a finish point with one linear tween, endlessly repeated if loop is set.
 */
#include "game/minigames/action/sea_props/SeaObjectMove.h"

#include "engine/tween/Motions.h"

REGISTER_COMPONENT(SeaObjectMove);

void SeaObjectMove::Describe(Schema<SeaObjectMove>& schema) {
  schema.Field("finishPoint", &SeaObjectMove::finishPoint)
      .Field("timeMove", &SeaObjectMove::timeMove)
      .Field("loop", &SeaObjectMove::loop);
}

void SeaObjectMove::OnStart() {
  // SetOff may have been called before the start; its move is then left alone.
  if (!move.active()) SetOff();
}

void SeaObjectMove::SetOff() {
  move.Kill();
  move = Move(object(), finishPoint, timeMove).Eased(Ease::Linear).Looped(loop ? Tween::kForever : 1);
}
