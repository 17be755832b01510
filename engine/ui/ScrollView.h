#pragma once

#include "engine/ui/Slider.h"

/// A window on a larger child, which is dragged and glides on when let go.
class ScrollView : public Component, public UiDragReceiver {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// From 0, where the content's left or bottom end shows, to 1, where its right or top end does.
  Vec2 position() const;
  void SetHorizontalPosition(float position) { ScrollTo(0, position); }
  void SetVerticalPosition(float position) { ScrollTo(1, position); }

  Handle<UiRect> content;
  bool horizontal = false, vertical = true;
  /// Runs from 0 to 1 along its own direction, and is hidden while all the content shows.
  Handle<Slider> bar;

 private:
  void OnCreate() override { object().GetOrAdd<UiRect>()->clip = true; }
  void OnLateUpdate() override;
  void OnDisable() override { grip_.reset(); }
  void OnBeginDrag(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override;
  void OnEndDrag(const UiPointer& /*pointer*/) override { grip_.reset(); }

  /// The range of the content's local position.
  Rect Travel() const;
  Vec2 contentPosition() const { return Vec2(content->object().localPosition()); }
  void MoveContent(Vec2 position);
  void ScrollTo(int axis, float position);
  void Glide();
  void AgreeWithBar();

  std::optional<Vec2> grip_;  ///< From the finger to the content, while it is dragged.
  Vec2 lastPosition_, velocity_;
  std::optional<float> barShown_;
};
