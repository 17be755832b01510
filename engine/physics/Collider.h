#pragma once

#include <vector>

#include "engine/core/Guard.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Outline.h"

/// The corners of a convex polygon: `[[x, y], ...]`, three to eight of them.
struct Corners {
  std::vector<Vec2> points;
};

DECLARE_CODEC(Corners);

/// An area that follows its object: for fingers to touch, for other areas to enter and, if it is solid, for bodies to
/// bump into. It is a `box`, a `circle` or a `polygon`; given none, it is the box around its object's picture.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  // In the world, and also while it is switched off.
  Outline Shape() const;
  Rect Bounds() const { return Shape().Bounds(); }
  bool Contains(Vec2 point) const { return Shape().Contains(point); }
  /// Whether the point is on the box around its picture, not only on the hit area that reaches beyond.
  bool IsOnPicture(Vec2 point) const;
  /// The middle of its picture in the world, or of its own shape where it has none.
  Vec2 Middle() const;

  const std::string& tag() const { return object().tag(); }
  /// Whether each is on a layer that the other meets.
  bool Meets(const Collider& other) const { return meets.Includes(other.object()) && other.meets.Includes(object()); }
  /// Tells apart all colliders, and the times for which each has been switched on.
  int stint() const { return stint_; }

  /// Sends a notice to the live components beside it that implement the notice's interface.
  template <class Listener, class... Parameters, class... Arguments>
  void Tell(void (Listener::*notice)(Parameters...), Arguments&&... arguments) const {
    // By index, since a listener may add components.
    for (std::size_t index = 0, count = object().components().size(); index < count; ++index) {
      Component& component = *object().components()[index];
      auto* listener = dynamic_cast<Listener*>(&component);
      if (listener != nullptr && component.live()) Guard([&] { (listener->*notice)(arguments...); });
    }
  }

  Vec2 box;          ///< Width and height.
  float circle = 0;  ///< The radius.
  Corners polygon;
  Vec2 offset;
  float margin = 0;  ///< How far a box that is fitted to the picture stands out on each side.
  LayerMask meets;

  bool solid = false;
  float friction = 0.4F;
  float bounce = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void FitToPicture();

  int stint_ = 0;
};

/// For a component beside a collider.
class OverlapListener {
 public:
  /// Once for each collider that comes to overlap it, unless both are solid.
  virtual void OnOverlap(Collider& other) = 0;

 protected:
  ~OverlapListener() = default;
};

/// For a component beside a solid collider. One of the two that meet has to belong to a dynamic body.
class BumpListener {
 public:
  virtual void OnBump(Collider& /*other*/) {}
  virtual void OnBumpEnd(Collider& /*other*/) {}

 protected:
  ~BumpListener() = default;
};
