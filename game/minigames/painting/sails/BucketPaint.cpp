/*
 * Moves the bucket through its visits: FlyIn places it at the next station and then frees the
 * brush, FlyOut takes the brush back and returns the bucket to where it stood at the start. FlyOut
 * relies on the `curentStagePosition` that the last FlyIn stored.
 */
#include "game/minigames/painting/sails/BucketPaint.h"

#include "engine/tween/Motions.h"
#include "game/story/steps/Line.h"

void BucketPaint::Describe(Schema<BucketPaint>& schema) {
  schema.Field("timeMove", &BucketPaint::timeMove)
      .Field("positionBacket", &BucketPaint::positionBacket)
      .Field("brushDrawingScript", &BucketPaint::brushDrawingScript);
}

void BucketPaint::OnStart() { startPosition = object().position(); }

Routine BucketPaint::FlyIn() {
  const Handle<Object> station = positionBacket.at(current_stage);
  // Stops at the last index: with `counFlag` 6 the stages run from 0 to 5, and a seventh visit
  // uses station 5 again.
  current_stage = std::min(current_stage + 1, counFlag - 1);
  curentStagePosition = station->position();
  object().SetPosition(curentStagePosition);
  Sound("Zvyk_zaleta").Play();
  // The stations are in view, so it comes as if from far away.
  object().SetLocalScale(0.F);
  Scale(object(), station->localScale(), timeMove).Eased(Ease::OutBack);
  co_await MoveBy(object(), {1, 0.5F}, timeMove);
  brushDrawingScript->SetActive(true);
  brushDrawingScript->Glow();
}

Routine BucketPaint::FlyOut() {
  // Off first, so that the finger can't drag the brush while it travels to the bucket.
  brushDrawingScript->SetActive(false);
  brushDrawingScript->FinishPaint();
  co_await Move(brushDrawingScript, object(), timeMove / 2).Eased(Ease::Linear);
  Scale(object(), 0.F, timeMove / 2).Eased(Ease::InBack);
  co_await Move(object(), curentStagePosition, timeMove / 2);
  object().SetPosition(startPosition);
}

REGISTER_COMPONENT(BucketPaint);
