/*
 * Empties the basket into the pot once, on a tap in the easy game or on touching the "bowler"
 * collider otherwise. Both ways end in the same routine, which swings the parent over, tips it
 * while `VegetablesController` releases the load, and reports the stage as done.
 */
#include "game/minigames/kitchen/soup/Basket.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/soup/VegetablesController.h"

REGISTER_COMPONENT(Basket);

void Basket::Describe(Schema<Basket>& schema) {
  schema.Extends<PromptingStation>()
      .Field("positionAngle", &Basket::positionAngle)
      .Field("finishPosition", &Basket::finishPosition)
      .Field("scaleEnd", &Basket::scaleEnd)
      .Field("timeMove", &Basket::timeMove)
      .Field("finishRotation", &Basket::finishRotation)
      .Field("sortingOrderSet", &Basket::sortingOrderSet)
      .Field("sortingOrderAfter", &Basket::sortingOrderAfter)
      .Field("vegetablesController", &Basket::vegetablesController)
      .Field("soundFx", &Basket::soundFx);
}

void Basket::Activated(bool complexityGame) {
  easyLvl = complexityGame;
  if (easyLvl) {
    Gestures::Listen(GestureKind::Tap, this, &Basket::OnTap);
  } else {
    AllowDrag(object().parent(), timeMove);
  }
  PulseGlow(glow);
  StartPrompts();
}

void Basket::OnTap(const Gesture& tap) {
  if (!active || !tap.IsOn(object())) return;
  // Keeps the present order for the way back, replacing the configured `sortingOrderAfter`. A
  // dragged basket skips this and ends with the configured value.
  sortingOrderAfter = std::exchange(object().Get<SpriteRenderer>()->order, sortingOrderSet);
  Retire();
  Run(Empty());
}

void Basket::OnOverlap(Collider& other) {
  if (!active || easyLvl || other.tag() != "bowler") return;
  Retire();
  Run(Empty());
}

Routine Basket::Empty() {
  const Handle<Object> carrier = object().parent();
  object().Get<Collider>()->SetEnabled(false);
  // Ends any tween still moving the parent, which would compete with the flight.
  Tweens::Of(carrier).Kill();
  Scale(carrier, scaleEnd, timeMove);
  co_await Fly(carrier, {positionAngle, finishPosition}, timeMove);

  // Called right before the tipping and with the same duration, since the fall is timed from here.
  vegetablesController->SetKinematic(timeMove, soundFx);
  co_await Rotate(carrier, finishRotation, timeMove);
  co_await Seconds(0.5F);

  object().Get<SpriteRenderer>()->order = sortingOrderAfter;
  // Neither this turn nor the move is awaited, so the next stage begins while the basket is still
  // on its way back.
  Rotate(carrier, Vec3(0), 0.5F);
  Move(carrier, startPosition, timeMove / 2);
  controller()->NextStage();
}
