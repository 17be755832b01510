/*
 * Breaks one egg per accepted tap. OnTap clears active and starts the egg at curentEgg; once
 * cracked, that egg calls NextEgg, which reopens the input or ends the stage.
 */
#include "game/minigames/kitchen/tap/EggsController.h"

#include "game/minigames/kitchen/tap/Egg.h"

REGISTER_COMPONENT(EggsController);

void EggsController::Describe(Schema<EggsController>& schema) {
  schema.Field("gameController", &EggsController::gameController)
      .Field("eggs", &EggsController::eggs)
      .Field("countEggs", &EggsController::countEggs)
      .Field("glow", &EggsController::glow);
}

void EggsController::Activate() {
  Gestures::Listen(GestureKind::Tap, this, &EggsController::OnTap);
  active = true;
  Run(Plot());
}

Routine EggsController::Plot() {
  co_await Seconds(Talk(MarySays(97)));
  Hint(MarySays(98));
  NoteActivity();
  co_await RepeatWhenIdle(MarySays(98), repeat, 7);
}

void EggsController::OnTap(const Gesture& tap) {
  if (!active || !tap.IsOn(object())) return;
  active = false;
  // countEggs must not exceed the size of eggs, or at() throws here.
  eggs.at(curentEgg)->Active();
}

void EggsController::NextEgg() {
  NoteActivity();
  // With countEggs 3, the third call tests 3 < 3 and goes on to end the stage.
  active = ++curentEgg < countEggs;
  if (active) return;
  Retire();
  controller()->NextStage();
  SetEnabled(false);
}
