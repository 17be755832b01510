#pragma once

#include "engine/graphics/GraphicsDevice.h"

/// Draws with OpenGL ES 3. It needs a current context all its life, and what it makes there goes with that context.
class GlGraphics final : public GraphicsDevice {
 public:
  GlGraphics();

  TextureId CreateTexture(const Bitmap& bitmap, bool mipmaps) override;
  void UpdateTexture(TextureId texture, const Bitmap& bitmap, Pixels min, Pixels end) override;
  void DestroyTexture(TextureId texture) override;

  void BeginFrame(Pixels size, Color background, bool offScreen) override;
  void DrawTriangles(std::span<const Vertex> vertices, const DrawState& state) override;
  Bitmap ReadFrame() override;

  /// Waits until all that was asked for has been drawn.
  static void Finish();

 private:
  void BindOffScreenTarget(Pixels size);
  void HandBackFreedMemory();
  void UseMask(TextureId mask, const Rect& area) const;

  unsigned plain_, masked_;  ///< Shader programs.
  TextureId white_ = 0;
  unsigned framebuffer_ = 0, renderbuffer_ = 0;
  Pixels frameSize_, offScreenSize_;
  std::int64_t pixelsCreated_ = 0;  ///< Since the last frame began.
};
