/*
 * Keeps a bounded value and shows it through the anchors of a fill and a knob. Pointer positions
 * become shares of the track and go through SetValue, which clamps, shows and reports the change.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiCanvas.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
  schema.Extends<Control>()
      .Field("value", &Slider::value_)
      .Field("min", &Slider::min)
      .Field("max", &Slider::max)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("vertical", &Slider::vertical)
      .Field("fill", &Slider::fill)
      .Field("knob", &Slider::knob)
      .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
  // A maximum below the minimum counts as the minimum, since clamp needs ordered bounds.
  value = std::clamp(wholeNumbers ? std::round(value) : value, min, std::max(min, max));
  const bool differs = std::exchange(value_, value) != value;
  Show();
  // Raised last, so listeners find the new value stored and shown.
  if (differs) changed.Raise(value);
}

float Slider::share() const { return max > min ? std::clamp((value_ - min) / (max - min), 0.F, 1.F) : 0; }

void Slider::Show() {
  const auto span = [&](UiRect& rect, float from, float to) {
    rect.anchor.min[axis()] = from;
    rect.anchor.max[axis()] = to;
  };
  const float knobStart = share() * (1 - knobShare);
  if (fill) span(*fill, 0, share());
  if (knob) span(*knob, knobStart, knobStart + knobShare);
}

float Slider::ShareAt(Vec2 point) const {
  const Handle<Object> parent = knob ? knob->object().parent() : nullptr;
  const Object& track = parent ? *parent : object();
  const Rect area = UiRect::AreaOf(track);
  const std::optional<Vec2> local = UiCanvas::ScreenToLocal(track, point);
  if (!local || area.size()[axis()] <= 0 || knobShare >= 1) return share();
  // Undoes the knob's placing in Show, with the point at its middle: for a knobShare of 0.2,
  // points at 0.1 and 0.9 of the track give 0 and 1. The result may lie outside that range until
  // SetValue clamps it.
  return (((*local - area.min) / area.size())[axis()] - knobShare / 2) / (1 - knobShare);
}

void Slider::OnPointerDown(const UiPointer& pointer) {
  const bool onKnob = knob && pointer.pressed->IsBeneath(knob->object());
  grip_ = onKnob ? ShareAt(pointer.position) - share() : 0;
  // A press beside the knob brings it there at once.
  if (!onKnob) OnDrag(pointer);
}

void Slider::OnDrag(const UiPointer& pointer) {
  if (interactable) SetShare(ShareAt(pointer.position) - grip_);
}
