/*
 * Turns presses into a squash, and clicks into OnClick while interactable; the scale is computed
 * from the clock when asked for, so nothing is updated per frame.
 */
#include "engine/ui/Pressable.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace {

constexpr double kSpringSeconds = 0.5;

}  // namespace

void Pressable::Describe(Schema<Pressable>& schema) {
  schema.Extends<Control>().Field("squash", &Pressable::squash).Operation("Click", &Pressable::Click);
}

void Pressable::Click() {
  if (interactable) OnClick();
}

void Pressable::OnPointerDown(const UiPointer&) { held_ = interactable; }

void Pressable::OnPointerUp(const UiPointer&) {
  // A release without a held press starts no spring.
  if (std::exchange(held_, false)) releasedAt_ = Time::UnscaledNow();
}

Vec2 Pressable::DrawnScale() const {
  const double sprung = releasedAt_ ? std::min((Time::UnscaledNow() - *releasedAt_) / kSpringSeconds, 1.0) : 1;
  const float depth = held_ ? 1 : 1 - Eased(Ease::OutElastic, static_cast<float>(sprung));
  // Fully pressed with a squash of 0.12, the scale is 0.952 by 0.88.
  return 1.F - Vec2(0.4F, 1) * squash * depth;
}
