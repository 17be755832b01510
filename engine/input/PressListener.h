#pragma once

#include "engine/core/Math.h"

/// For a component beside a collider, to hear of a finger that comes down on it with nothing on top. The touch stays
/// with that collider wherever it goes, even after the collider is switched off. Points are in the world.
class PressListener {
 public:
  virtual void OnPress(Vec2 /*point*/) {}
  /// In every frame in which the finger is down, the first too.
  virtual void OnDrag(Vec2 /*point*/) {}
  /// Before the release, if the finger is lifted over the collider or has hardly moved.
  virtual void OnClick() {}
  virtual void OnRelease(Vec2 /*point*/) {}

 protected:
  ~PressListener() = default;
};
