/*
 * Draws each rope from the dot at `ropeIndex`, which moves on one dot per join, until the last
 * rope is led back to the first.
 */
#include "game/minigames/painting/shared/DotFigure.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

void DotFigure::Describe(Schema<DotFigure>& schema) {
  schema.Field("points", &DotFigure::points)
      .Field("finishPoints", &DotFigure::finishPoints)
      .Field("ropes", &DotFigure::ropes)
      .Field("soundFx", &DotFigure::soundFx);
}

void DotFigure::Show(Handle<Object> dot, bool on) {
  dot->Get<SpriteRenderer>()->SetEnabled(on);
  dot->child(0)->Get<SpriteRenderer>()->SetEnabled(on);
}

void DotFigure::SetTouchable(Handle<Object> dot, bool on) { dot->Get<Collider>()->SetEnabled(on); }

// The index moves last: at 1, rope 1 runs from dot 1 to dot 2, marker 1 shows, then it becomes 2.
void DotFigure::JoinNext() {
  DrawRope(PlaceOf(Next()));
  finishPoints.at(ropeIndex++)->SetActive(true);
}

void DotFigure::CloseRope() {
  DrawRope(PlaceOf(points.front()));
  finishPoints.at(ropeIndex)->SetActive(true);
}

void DotFigure::DrawRope(Vec2 end) { ropes.at(ropeIndex)->points = {PlaceOf(Current()), end}; }
