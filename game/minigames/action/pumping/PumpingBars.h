#pragma once

#include "engine/ui/Slider.h"

namespace Torvik {

/// Three bars in a row on one scale of 0 to 100: the first holds 0 to 35, the second 35 to 70 and the third 70 to 100.
/// Taps fill them and time drains them; a bar that drains below its start hands back to the one before, and a full
/// third bar ends the game. The games say what each step means through the hooks.
class PumpingBars : public Component {
 public:
  enum class SliderState { Slider1, Slider2, Slider3 };

  static constexpr float kTop1 = 35, kTop2 = 70, kTop3 = 100;

  static void Describe(Schema<PumpingBars>& schema);

  Handle<Slider> sliderProgress1, sliderProgress2, sliderProgress3;
  float stepValue = 1;                                ///< What one tap adds.
  float subRatio1 = 0, subRatio2 = 0, subRatio3 = 0;  ///< What each bar loses in a second.
  SliderState sliderState = SliderState::Slider1;

 protected:
  /// All empty, on the first bar. Says what is wrong with the scene's bars, if anything.
  void ResetBars();
  /// One tap. The tap that fills a bar also makes the first step on the next, with the step that the filling left.
  void AddTap();
  /// A frame without a tap.
  void Drain(float seconds);

  // What the game makes of it. `OnStep…` come with the value of the bar that the tap moved.
  virtual void OnStep1(float /*value*/) {}
  virtual void OnFull1() {}
  virtual void OnStep2(float /*value*/) {}
  virtual void OnFull2() {}
  virtual void OnStep3(float /*value*/) {}
  virtual void OnFull3() = 0;
  virtual void OnBack2() {}  ///< The second bar drained below 35.
  virtual void OnBack3() {}  ///< The third bar drained below 70.

 private:
  static float Add(const Handle<Slider>& bar, float amount, float top);
};

}  // namespace Torvik
