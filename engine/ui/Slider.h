#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiRect.h"

/// A value along a track: to be dragged, or, when not interactable, a progress bar. It is also a scroll view's bar.
class Slider : public Control, public UiDragReceiver {
 public:
  static void Describe(Schema<Slider>& schema);

  float value() const { return value_; }
  /// Keeps it between `min` and `max`, and raises `changed` if that is a change.
  void SetValue(float value);
  /// The value, from 0 at `min` to 1 at `max`.
  float share() const;
  void SetShare(float share) { SetValue(std::lerp(min, max, share)); }

  float min = 0, max = 1;
  bool wholeNumbers = false;
  bool vertical = false;  ///< It grows upward instead of to the right.
  /// Both are anchored within their parents: the fill up to the value, and the knob at it.
  Handle<UiRect> fill, knob;
  float knobShare = 0;  ///< How much of the track the knob spans, besides its own size.
  Event<float> changed;

 private:
  void OnCreate() override { SetValue(value_); }
  void OnLateUpdate() override { Show(); }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override;

  int axis() const { return vertical ? 1 : 0; }
  float ShareAt(Vec2 point) const;
  void Show();

  float value_ = 0;
  float grip_ = 0;  ///< From the value to the finger, so that a long knob does not jump when taken by its end.
};
