/*
 * Takes the pie into the oven and, at a later stage, out again. Action shuts the door and reports,
 * which disables the component; MoveInPlate enables it once more and ComeOut ends with a second
 * report.
 */
#include "game/minigames/kitchen/ingredients/Pie.h"

#include "engine/effects/ParticleEmitter.h"

REGISTER_COMPONENT(Pie);

void Pie::Describe(Schema<Pie>& schema) {
  schema.Extends<DragController>()
      .Field("plateAnimator", &Pie::plateAnimator)
      .Field("steam", &Pie::steam)
      .Field("positionInplate", &Pie::positionInplate)
      .Field("steamFx", &Pie::steamFx);
}

Routine Pie::Action(int countTab) {
  co_await BeginAction();
  co_await Seconds(1);
  AskForMore(countTab, Voice("am-99"));
  LayerDown();
  plateAnimator->Play("plateDoorClose");
  co_await CurrentAnimation(plateAnimator);
  canTap = haveCountTab < countTab;
  // More is wanted, so the pie stays where it is and waits without steam or a report.
  if (canTap) co_return;
  steam->Play();
  Sound(steamFx).Loop();
  Finish();
}

void Pie::MoveInPlate() {
  SetEnabled(true);
  Run(ComeOut());
}

Routine Pie::ComeOut() {
  plateAnimator->Play("plateDoorOpen");
  co_await NextFrame();
  co_await CurrentAnimation(plateAnimator);
  // Raised only once the door has opened, before the pie slides out.
  LayerUp();
  co_await Move(object(), positionInplate, timeMove);
  plateAnimator->Play("plateDoorClose");
  co_await Seconds(2);
  Report();
}
