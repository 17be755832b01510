/*
 * Counts touches on the object and turns each accepted one into a scrub that raises the bar by an
 * equal step. `OnTouchTap` does the counting and `Scrub` the showing, with `canTap` shut between
 * them until the bar has settled. The last touch clears `active` at once, but the stage ends after
 * its scrub has played out.
 */
#include "game/minigames/kitchen/water/WashingApples.h"

REGISTER_COMPONENT(WashingApples);

void WashingApples::Describe(Schema<WashingApples>& schema) {
  schema.Field("countsTabNeeded", &WashingApples::countsTabNeeded)
      .Field("sliderWater", &WashingApples::sliderWater)
      .Field("WaterBar1", &WashingApples::WaterBar1)
      .Field("appleWashAnimator", &WashingApples::appleWashAnimator)
      .Field("waterOff", &WashingApples::waterOff)
      .Field("soundFxNamel", &WashingApples::soundFxNamel)
      .Field("glow", &WashingApples::glow);
}

void WashingApples::Activated() {
  appleWashAnimator->SetEnabled(true);
  Gestures::Listen(GestureKind::Start, this, &WashingApples::OnTouchTap);
  active = true;
  Run(Plot());
}

Routine WashingApples::Plot() {
  co_await Seconds(Talk(MarySays(78)));
  if (active) co_await Seconds(Hint(MarySays(76)));
  NoteActivity();
  co_await RepeatWhenIdle(MarySays(76), active, 7);
}

void WashingApples::OnTouchTap(const Gesture& touch) {
  if (!active || !canTap || !touch.IsOn(object())) return;
  NoteActivity();
  if (++countTab == 1) {
    WaterBar1->Play("VerticalBar_on");
    Talk(MarySays(27));
  }
  active = countTab < countsTabNeeded;
  Run(Scrub());
}

Routine WashingApples::Scrub() {
  canTap = false;
  Sound(soundFxNamel).Play();
  appleWashAnimator->SetTrigger("tap");
  // The trigger takes effect in a later update of the animator, so its length is read after two
  // frames.
  co_await NextFrame();
  co_await NextFrame();
  // With four touches needed, the second gives 2 / 4 = 0.5; without the casts the integer division
  // would give 0.
  const float washed = static_cast<float>(countTab) / static_cast<float>(countsTabNeeded);
  co_await Animate(sliderWater->fill(), washed, LenthAnimation(appleWashAnimator),
                   {this, [this](float fill) { sliderWater->SetFill(fill); }});
  Sound(soundFxNamel).Stop();
  canTap = true;
  if (!active) Finish();
}

void WashingApples::Finish() {
  Retire();
  MoveBy(waterOff, {0, -0.25F}, 1).OnComplete({this, [this] { waterOff->SetActive(false); }});
  appleWashAnimator->SetEnabled(false);
  WaterBar1->Play("VerticalBar_off");
  WaterBar1->object().SetActive(false);
  controller()->RandFinishSoundAndNextStage();
}
