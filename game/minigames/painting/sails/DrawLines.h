#pragma once

#include "engine/effects/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"

namespace Dantrel {

/// A sail's cover, which the finger rubs away. When enough is gone it fades out and tells `MiniGame1`. The collider
/// beside it has to be the box around its sprite.
class DrawLines : public Component {
 public:
  static void Describe(Schema<DrawLines>& schema);

  /// Starts listening to the finger.
  void Activate();
  void Deactivate();
  /// Erases from where the stroke was to where the finger last touched.
  void UpdateTexture();

 private:
  void OnStart() override;

  void OnTouchDown(const Gesture& gesture);
  void OnTouchUp(const Gesture& /*gesture*/) { Drawing = false; }
  void CalcCleanPercent();
  void FadeTexture();

  float _fadeTime = 0.5F;
  int _brushSize = 30;  ///< The radius, in the texture's pixels.
  /// Of the sprite's whole rectangle, in which clear pixels count but cannot be erased. Pure black ones do neither.
  float _percentOfClean = 0.8F;

  Handle<SpriteRenderer> spriteRend;
  Handle<Collider> _collider;
  std::shared_ptr<PixelTexture> m_Texture;
  int _maxPixels = 0;
  int _currentPixelsCleaned = 0;
  Pixels hitPos{}, lastPos{};
  bool Drawing = false;
};

}  // namespace Dantrel
