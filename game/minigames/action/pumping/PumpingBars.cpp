/*
 * Spreads one score over three sliders, with `sliderState` naming the one that counts. A derived
 * game calls `ResetBars` first, then `AddTap` for a tap and `Drain` for a frame without one, and
 * hears of steps, fills and falls through the hooks. `Drain` also puts the inactive bars right:
 * full before the active one, empty after it.
 */
#include "game/minigames/action/pumping/PumpingBars.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Torvik {

void PumpingBars::Describe(Schema<PumpingBars>& schema) {
  using Self = PumpingBars;
  schema.Field("sliderProgress1", &Self::sliderProgress1)
      .Field("sliderProgress2", &Self::sliderProgress2)
      .Field("sliderProgress3", &Self::sliderProgress3)
      .Field("stepValue", &Self::stepValue)
      .Field("subRatio1", &Self::subRatio1)
      .Field("subRatio2", &Self::subRatio2)
      .Field("subRatio3", &Self::subRatio3);
}

void PumpingBars::ResetBars() {
  const std::pair<const Handle<Slider>*, float> bars[] = {
      {&sliderProgress1, kTop1}, {&sliderProgress2, kTop2}, {&sliderProgress3, kTop3}};
  for (const auto& [bar, top] : bars) {
    // A bar that cannot hold its values would never fill, and the game could not be won.
    if ((*bar)->min > 0 || (*bar)->max < top) {
      Log::Error("{}: the bar {} runs from {} to {}, but must hold 0 to {}", object().name(), (*bar)->object().name(),
                 (*bar)->min, (*bar)->max, top);
    }
    (*bar)->SetValue(0);
  }
  if (stepValue <= 0) Log::Error("{}: a tap must add something, but stepValue is {}", object().name(), stepValue);
  sliderState = SliderState::Slider1;
}

float PumpingBars::Add(const Handle<Slider>& bar, float amount, float top) {
  // Clamping lands on the top exactly, which is what lets `AddTap` compare floats with `==`: 34.5
  // plus 1 gives 35, not 35.5.
  bar->SetValue(std::clamp(bar->value() + amount, 0.F, top));
  return bar->value();
}

void PumpingBars::AddTap() {
  // Each bar's top counts only while it is the active one: the earlier bars stay full beneath the later ones.
  const float bar1 = Add(sliderProgress1, stepValue, kTop1);
  if (sliderState == SliderState::Slider1) {
    OnStep1(bar1);
    if (bar1 == kTop1) {
      sliderState = SliderState::Slider2;
      // The next bar starts where this one ended. With a step of 1, the tap that fills bar 1 goes
      // on to lift bar 2 from 35 to 36, so `OnStep2(36)` follows `OnFull1` in the same call.
      sliderProgress2->SetValue(kTop1);
      OnFull1();
    }
  }
  const float bar2 = Add(sliderProgress2, stepValue, kTop2);
  if (sliderState == SliderState::Slider2) {
    OnStep2(bar2);
    if (bar2 == kTop2) {
      sliderState = SliderState::Slider3;
      sliderProgress3->SetValue(kTop2);
      OnFull2();
    }
  }
  const float bar3 = Add(sliderProgress3, stepValue, kTop3);
  if (sliderState == SliderState::Slider3) {
    OnStep3(bar3);
    if (bar3 == kTop3) OnFull3();
  }
}

void PumpingBars::Drain(float seconds) {
  switch (sliderState) {
    case SliderState::Slider1:
      Add(sliderProgress1, -subRatio1 * seconds, kTop1);
      sliderProgress2->SetValue(0);
      sliderProgress3->SetValue(0);
      break;
    case SliderState::Slider2:
      sliderProgress1->SetValue(kTop1);
      sliderProgress2->SetValue(sliderProgress2->value() - subRatio2 * seconds);
      sliderProgress3->SetValue(0);
      // At 35.2 with a loss of 0.3 the bar falls to 34.9 and bar 1 takes over, still full; the
      // next `Drain` empties bar 2.
      if (sliderProgress2->value() < kTop1) {
        sliderState = SliderState::Slider1;
        OnBack2();
      }
      break;
    case SliderState::Slider3:
      sliderProgress1->SetValue(kTop1);
      sliderProgress2->SetValue(kTop2);
      sliderProgress3->SetValue(sliderProgress3->value() - subRatio3 * seconds);
      if (sliderProgress3->value() < kTop2) {
        sliderState = SliderState::Slider2;
        OnBack3();
      }
      break;
  }
}

}  // namespace Torvik
