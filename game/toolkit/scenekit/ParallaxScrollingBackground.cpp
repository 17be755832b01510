/*
 * Scrolls each layer by wrapping its x within one tile. `OnStart` hangs a copy of the layer on its
 * left, and `OnUpdate` moves the layer and the copy with it, so the jump back at the wrap shows
 * the same picture.
 */
#include "game/toolkit/scenekit/ParallaxScrollingBackground.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(ParallaxScrollingBackground);

void ParallaxScrollingBackground::PSBElement::Describe(Schema<PSBElement>& schema) {
  schema.Field("layer", &PSBElement::layer)
      .Field("tileSize", &PSBElement::tileSize)
      .Field("speedRatio", &PSBElement::speedRatio);
}

void ParallaxScrollingBackground::Describe(Schema<ParallaxScrollingBackground>& schema) {
  schema.Field("parallaxAllowed", &ParallaxScrollingBackground::parallaxAllowed)
      .Field("scrollSpeed", &ParallaxScrollingBackground::scrollSpeed)
      .Field("layers", &ParallaxScrollingBackground::layers);
}

Handle<ParallaxScrollingBackground>& ParallaxScrollingBackground::Instance() {
  return Service<Handle<ParallaxScrollingBackground>>();
}

void ParallaxScrollingBackground::OnStart() {
  for (PSBElement& element : layers) {
    // Overwrites the ratios set in the scene, so those of 0 begin to scroll as well.
    if (!parallaxAllowed) element.speedRatio = 1;
    // The copy is made before it is hung on the layer, and as a child it needs no moving of its
    // own.
    const Handle<Object> copy = element.layer->Clone(element.layer->parent());
    copy->SetParent(element.layer);
    copy->SetLocalPosition(Vec2(-element.tileSize, copy->localPosition().y));
  }
}

void ParallaxScrollingBackground::OnUpdate() {
  for (const auto& [layer, tileSize, speedRatio] : layers) {
    // A ratio of 0 makes a layer stand still, and a tile size of 0 cannot be wrapped.
    if (speedRatio <= 0 || tileSize <= 0) continue;
    // The matrix entry is the x part of the layer's own right: 1 when unturned, -1 after a half
    // turn about y, which reverses the scroll.
    const float step = Affine::Rotation(layer->angles()).x.x * speedRatio * scrollSpeed * Time::Delta();
    // With a tile of 24, x 24.1 becomes 0.1. `glm::mod` rounds down, so -0.1 becomes 23.9 and a
    // reversed layer wraps too.
    layer->SetX(glm::mod(layer->position().x + step, tileSize));
  }
}
