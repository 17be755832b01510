/*
 * Fills a bar while the object is held and ends the stage once the bar is full. `OnHold` starts
 * the water on the first frame of a hold and adds to the bar on each later one, while lifting the
 * finger or sliding off the collider stops it without losing what is filled. `on` tells whether
 * the water runs, and `active` whether the bar still counts.
 */
#include "game/minigames/kitchen/water/WaterDispenser.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioController.h"

REGISTER_COMPONENT(WaterDispenser);

void WaterDispenser::Describe(Schema<WaterDispenser>& schema) {
  schema.Field("gameController", &WaterDispenser::gameController)
      .Field("sliderWater16", &WaterDispenser::sliderWater)
      .Field("WaterBar16", &WaterDispenser::WaterBar1)
      .Field("WaterInBucket", &WaterDispenser::WaterInBucket)
      .Field("glow", &WaterDispenser::glow)
      .Field("basket", &WaterDispenser::basket)
      .Field("finishOrderLayer", &WaterDispenser::finishOrderLayer)
      .Field("dough", &WaterDispenser::dough)
      .Field("fillingSpeed", &WaterDispenser::fillingSpeed)
      .Field("soundFx", &WaterDispenser::soundFx)
      .Field("disableWaterBar", &WaterDispenser::disableWaterBar)
      .Field("miniGame4", &WaterDispenser::miniGame4)
      .Field("waterToMove", &WaterDispenser::waterToMove)
      .Field("waterOnn", &WaterDispenser::waterOnn)
      .Field("waterPoint", &WaterDispenser::waterPoint)
      .Operation("setTriger", &WaterDispenser::setTriger)
      .Operation("ActivateDoughInForm", &WaterDispenser::ActivateDoughInForm);
}

void WaterDispenser::OnCreate() {
  WaterBar1->object().SetActive(true);
  col = object().Get<Collider>();
}

void WaterDispenser::Activated() {
  Gestures::Listen(GestureKind::Hold, this, &WaterDispenser::OnHold);
  Gestures::Listen(GestureKind::End, this, &WaterDispenser::OnTouchUp);
  WaterBar1->Play("VerticalBar_on");
  StartAsking(MarySays(26));
}

void WaterDispenser::OnHold(const Gesture& touch) {
  if (!touch.IsOn(object())) return;
  if (!active) {
    WaterInBucket->SetTrigger("off");
  } else if (Physics::At(touch.point) != col) {
    StopWater();
  } else {
    if (!on) StartWater();
    NoteActivity();
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 0.3 an empty
    // bar takes about 3.3 seconds.
    sliderWater->SetFill(sliderWater->fill() + Time::Delta() * fillingSpeed);
    if (sliderWater->fill() >= 1) OnFull();
  }
}

void WaterDispenser::OnTouchUp(const Gesture& touch) {
  if (active && touch.IsOn(object())) StopWater();
}

void WaterDispenser::StartWater() {
  on = true;
  WaterInBucket->SetTrigger("on");
  // The sound lags the water a little. A shorter press has this call cancelled in `StopWater`, or
  // the loop would begin after the water had stopped.
  CallAfter(0.2F, {this, [this] { Sound(soundFx).Loop(); }});
}

void WaterDispenser::StopWater() {
  // `OnHold` can come here frame after frame while the finger is off the collider, so the exchange
  // lets the water be turned off once per run.
  if (std::exchange(on, false)) {
    CancelCalls();
    WaterInBucket->SetTrigger("off");
    Sound(soundFx).Stop();
  }
  // Holds the spoken line back until it has ended, plus half a second: a two-second line begun at
  // 10 is not said again before 12.5.
  if (Time::Now() >= timeDontSay) timeDontSay = Time::Now() + Talk(MarySays(27)) + 0.5;
}

void WaterDispenser::OnFull() {
  active = false;
  CancelCalls();
  Sound(soundFx).Stop();
  WaterBar1->Play("VerticalBar_off");
  WaterInBucket->Play("fullBucket");
  WaterInBucket->SetBool("finish", true);
  if (miniGame4) {
    const auto settle = [this] {
      waterOnn->SetActive(true);
      waterToMove->SetActive(false);
    };
    Move(waterToMove, waterPoint, 1).OnComplete({this, settle});
  }
  CallAfter(LenthAnimation(WaterInBucket), {this, &WaterDispenser::Finish});
}

void WaterDispenser::Finish() {
  Retire();
  Glow(false);
  AudioController::Release(true);
  sliderWater->SetFill(0);
  if (basket) basket->order = finishOrderLayer;
  if (disableWaterBar) WaterBar1->object().SetActive(false);
  controller()->RandFinishSoundAndNextStage();
}

void WaterDispenser::ActivateDoughInForm() {
  dough->SetActive(true);
  col->SetEnabled(false);
}
