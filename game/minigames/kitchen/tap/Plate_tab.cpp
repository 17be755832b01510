/*
 * Asks at once and again every six seconds; a hold on the station's object then retires it, starts
 * the looping sound and ends the stage half a second later.
 */
#include "game/minigames/kitchen/tap/Plate_tab.h"

REGISTER_COMPONENT(Plate_tab);

void Plate_tab::Describe(Schema<Plate_tab>& schema) {
  schema.Field("gameController", &Plate_tab::gameController)
      .Field("plate", &Plate_tab::plate)
      .Field("soundFx", &Plate_tab::soundFx)
      .Field("glow", &Plate_tab::glow)
      .Operation("SetBoolFire", &Plate_tab::SetBoolFire)
      .Operation("SetBoolFireStart", &Plate_tab::SetBoolFireStart);
}

void Plate_tab::Activated() {
  constexpr float kHintPeriod = 6;
  Gestures::Listen(GestureKind::Hold, this, &Plate_tab::OnTouchDown);
  active = true;
  Ask();
  CallEvery(kHintPeriod, kHintPeriod, {this, &Plate_tab::Ask});
}

void Plate_tab::Ask() { Hint(MarySays(37)); }

void Plate_tab::OnTouchDown(const Gesture& touch) {
  if (!touch.IsOn(object())) return;
  Retire();
  Sound(soundFx).Loop();
  if (plate) plate->Play("plate_on");
  // The timer ends the stage, not the animation, so it ends even where no `plate` is set.
  CallAfter(0.5F, {this, &Plate_tab::Finish});
}
