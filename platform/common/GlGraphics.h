#pragma once

#include <unordered_map>

#include "engine/graphics/GraphicsDevice.h"

/// Draws with OpenGL ES 3. It needs a current context all its life, and what it makes there goes with that context.
class GlGraphics final : public GraphicsDevice {
 public:
  GlGraphics();

  TextureId CreateTexture(std::span<const Bitmap> levels) override;
  void UpdateTexture(TextureId texture, const Bitmap& bitmap, Pixels min, Pixels end) override;
  void DestroyTexture(TextureId texture) override;

  void BeginFrame(Pixels size, Color background, bool offScreen) override;
  void DrawTriangles(std::span<const Vertex> vertices, const DrawState& state) override;
  Bitmap ReadFrame() override;

  /// Where frames on the screen go in a window of another shape: their bottom left corner, in pixels from the window's.
  /// The rest of the window is black.
  void PlaceInWindow(Pixels origin, Pixels window) {
    pictureOrigin_ = origin;
    window_ = window;
  }

  /// Waits until all that was asked for has been drawn.
  static void Finish();

 private:
  void BindOffScreenTarget(Pixels size);
  void HandBackFreedMemory();
  void UseMask(TextureId mask, const Rect& area) const;
  void SetClip(const std::optional<Rect>& clip) const;

  unsigned plain_, masked_;  ///< Shader programs.
  TextureId white_ = 0;
  unsigned framebuffer_ = 0, renderbuffer_ = 0;
  Pixels frameSize_, offScreenSize_, pictureOrigin_{0}, window_{0};
  Pixels origin_{0};                                           ///< Of the frame under way.
  std::unordered_map<TextureId, std::int64_t> texturePixels_;  ///< Of each texture on the device, all levels.
  std::int64_t pixelsChanged_ = 0;                             ///< Created or destroyed since the last frame began.
};
