/*
 * Moves a content rectangle behind a window, by finger, by momentum or by a bar. Dragging sets the
 * position directly, while the late update measures or spends the speed and then brings the bar
 * into line. Positions pass through MoveContent, which holds them within Travel.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/UiCanvas.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kSpeedLeftAfterASecond = 0.05F;
constexpr float kRestingSpeed = 2;
constexpr float kShortestKnob = 0.1F;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("bar", &ScrollView::bar);
}

Rect ScrollView::Travel() const {
  const Rect window = UiRect::AreaOf(object()), inner = content->area();
  const Vec2 hidden = glm::max(inner.size() - window.size(), Vec2(0));
  // Content that is smaller than the window rests at the top left.
  const Vec2 lowest(window.min.x - inner.min.x - hidden.x, window.max.y - inner.max.y);
  return {lowest, lowest + hidden};
}

Vec2 ScrollView::position() const {
  const Rect travel = Travel();
  // Counts from the maximum, because content pushed furthest right or up shows its left or bottom
  // end. The floor on the size avoids dividing by zero when nothing is hidden.
  return glm::clamp((travel.max - contentPosition()) / glm::max(travel.size(), Vec2(1e-3F)), 0.F, 1.F);
}

void ScrollView::MoveContent(Vec2 position) {
  const Rect travel = Travel();
  const Vec2 allowed = glm::clamp(position, travel.min, travel.max), now = contentPosition();
  // An axis that is switched off keeps its present place.
  content->object().SetLocalPosition(Vec2(horizontal ? allowed.x : now.x, vertical ? allowed.y : now.y));
}

void ScrollView::ScrollTo(int axis, float position) {
  const Rect travel = Travel();
  Vec2 target = contentPosition();
  target[axis] = std::lerp(travel.max[axis], travel.min[axis], position);
  // Otherwise the old glide would carry the content on from the new place.
  velocity_ = {};
  MoveContent(target);
}

void ScrollView::OnBeginDrag(const UiPointer& pointer) {
  const std::optional<Vec2> finger = UiCanvas::ScreenToLocal(object(), pointer.pressPosition);
  // Measured from where the press began, so the way the finger went before the drag was recognised
  // is not lost.
  if (content && finger) grip_ = contentPosition() - *finger;
}

void ScrollView::OnDrag(const UiPointer& pointer) {
  const std::optional<Vec2> finger = UiCanvas::ScreenToLocal(object(), pointer.position);
  if (content && grip_ && finger) MoveContent(*finger + *grip_);
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  // Until the canvas has laid a resized window out, the content stands where it stood in the old one.
  content->SetOffset(content->offset());
  Glide();
  if (bar) AgreeWithBar();
}

void ScrollView::Glide() {
  const float seconds = Time::UnscaledDelta();
  if (grip_) {
    // Blending in three tenths of each frame's speed smooths a jerky finger.
    velocity_ = glm::mix(velocity_, (contentPosition() - lastPosition_) / seconds, 0.3F);
  } else {
    // The power makes the slowing independent of the frame rate: a speed of 1000 is 50 after one
    // second, however many frames that took.
    velocity_ *= glm::length(velocity_) > kRestingSpeed ? std::pow(kSpeedLeftAfterASecond, seconds) : 0;
    MoveContent(contentPosition() + velocity_ * seconds);
  }
  lastPosition_ = contentPosition();
}

void ScrollView::AgreeWithBar() {
  const int axis = bar->vertical ? 1 : 0;
  // A share other than the one last written here means that something else moved the bar, so the
  // content follows it.
  if (barShown_ && bar->share() != *barShown_) ScrollTo(axis, bar->share());
  const float hidden = Travel().size()[axis];
  bar->object().SetActive(hidden > 0);
  // With 200 of 300 hidden the knob spans a third.
  if (hidden > 0) bar->knobShare = std::max(1 - hidden / content->area().size()[axis], kShortestKnob);
  bar->SetShare(position()[axis]);
  // Read back because the slider may round; comparing with the unrounded position would look like
  // a move in the next frame.
  barShown_ = bar->share();
}
