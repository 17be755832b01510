#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

/// The part of its parent that a rectangle hangs on, in shares of the parent's size from its bottom left corner.
struct Anchor {
  Vec2 min{0.5F}, max{0.5F};

  static Anchor At(Vec2 point) { return {point, point}; }
  static Anchor Fill() { return {Vec2(0), Vec2(1)}; }
  bool operator==(const Anchor&) const = default;
};

/// A name such as `top-right`, `top-edge` or `fill`; `[x, y]`; or `[left, bottom, right, top]`.
DECLARE_CODEC(Anchor);

/// A rectangle that follows its parent's. Its pivot is the object's position, so moving, turning and scaling the object
/// work as they do anywhere. An object without one shares its parent's.
class UiRect : public Component {
 public:
  static void Describe(Schema<UiRect>& schema);

  /// The rectangle that counts for an object, in that object's own space.
  static Rect AreaOf(const Object& object);

  /// In the object's own space. It follows a change of the fields at once; the position does by the end of the frame.
  Rect area() const;
  /// From the anchor to the pivot.
  Vec2 offset() const { return Vec2(object().localPosition()) - anchorPoint_; }
  void SetOffset(Vec2 offset);

  Anchor anchor;
  Vec2 pivot{0.5F};
  Vec2 size;          ///< Added to the size of the anchor, which is none for a point.
  bool clip = false;  ///< Cuts off all beneath it at its edges, for the eye and for the pointer.
  Event<> resized;

 private:
  friend class UiCanvas;

  void OnCreate() override;
  /// Catches up with its parent and its fields.
  void Follow();
  Rect AnchorArea() const;
  Vec2 AnchorPoint() const;

  std::optional<Vec2> offset_;  ///< As scene data gave it, or as a clone should have it.
  Vec2 anchorPoint_, lastSize_;
};
