#pragma once

#include "engine/scene/Object.h"

/// Layers that scroll to the right without end, each at its own pace. Each is doubled one tile to its left.
class ParallaxScrollingBackground : public Component {
 public:
  struct PSBElement {
    static void Describe(Schema<PSBElement>& schema);

    Handle<Object> layer;
    float tileSize = 24;
    float speedRatio = 1;
  };

  static void Describe(Schema<ParallaxScrollingBackground>& schema);
  /// The one created last.
  static Handle<ParallaxScrollingBackground>& Instance();

  float scrollSpeed = 2;

 private:
  void OnCreate() override { Instance() = this; }
  void OnStart() override;
  void OnUpdate() override;

  /// Without it, all layers keep one pace.
  bool parallaxAllowed = true;
  std::vector<PSBElement> layers;
};
