#pragma once

#include "engine/scene/Object.h"

/// Which of the 32 layers count. Written as a list of layers, or `all`.
struct LayerMask {
  std::uint32_t bits = ~0U;

  static LayerMask Only(int layer) { return {1U << layer}; }
  bool Includes(const Object& object) const { return object.InMask(bits); }
};

DECLARE_CODEC(LayerMask);

/// An orthographic view that fills the screen. It sees every z, and ignores its object's scale. Screen points are in
/// pixels from the bottom left corner.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  /// The first live camera tagged "MainCamera", else the first live one.
  static Handle<Camera> Main();

  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;
  /// The part of the world that it shows.
  Rect View() const;
  Affine ToPixels(Pixels frame) const;

  float size = 5;   ///< Half the view's height.
  float depth = 0;  ///< A deeper camera draws later, over the others.
  LayerMask layers;
  Color background{0.43F, 0.78F, 0.95F};  ///< Counts for the camera that draws first.

 private:
  void OnCreate() override;
};
