#pragma once

#include "engine/graphics/Camera.h"

/// Places its object at an edge or the middle of the camera's view, once.
class Alignment : public Component {
 public:
  /// With `centerRelative` an offset of 1 reaches from the middle to the edge.
  enum class hAlignment { none, left, center, right, centerRelative };
  enum class vAlignment { none, top, center, bottom, centerRelative };

  static void Describe(Schema<Alignment>& schema);

  static Vec3 CalculatePosition(Vec3 current, const Rect& view, hAlignment horizontal, vAlignment vertical,
                                Vec2 offset);
  static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                float xOffset, float yOffset) {
    return CalculatePosition(current, mainCamera.View(), horizontal, vertical, {xOffset, yOffset});
  }
  /// The offsets that would give that position.
  static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                         vAlignment vertical);

  void SetAlignment();
  /// Changes to the relative mode, with the offsets of the place where the object stands.
  void GetRelativePosition();

  bool awakeApply = true;  ///< At creation, or else at the start.
  bool relative = false;   ///< `centerRelative` on both axes.
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0, yOffset = 0;

 protected:
  virtual Rect View(const Camera& camera) const { return camera.View(); }

 private:
  void OnCreate() override;
  void OnStart() override;
};
