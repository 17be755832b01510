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

  void BeginFrame(Pixels size, Color background, bool offScreen, std::span<const Rect> redrawn) override;
  void DrawTriangles(std::span<const Vertex> vertices, const DrawState& state) override;
  Bitmap ReadFrame() override;

  /// Where frames on the screen go in a window of another shape: their bottom left corner, in pixels from the window's.
  /// The rest of the window is black. A window that keeps its picture from one frame to the next is drawn into
  /// directly; into any other, frames are copied from a canvas that keeps them.
  void PlaceInWindow(Pixels origin, Pixels window, bool keepsFrames) {
    pictureOrigin_ = origin;
    window_ = window;
    drawsInWindow_ = keepsFrames;
  }

  /// Puts the last frame on the screen into the window, whose next picture it becomes.
  void ShowInWindow() const;

  /// Waits until all that was asked for has been drawn.
  static void Finish();

 private:
  /// Pixels to draw a frame into, which keep it.
  struct Target {
    unsigned framebuffer = 0, renderbuffer = 0;
    Pixels size{0};
  };

  static void Bind(Target& target, Pixels size);
  /// With the black bars around the picture if it is drawn `whole`.
  void BindWindow(Pixels size, bool whole);
  void HandBackFreedMemory();
  void UseMask(TextureId mask, const Rect& area) const;
  void SetClip(const std::optional<Rect>& clip) const;

  unsigned plain_, masked_;  ///< Shader programs.
  TextureId white_ = 0;
  Target offScreen_, canvas_;  ///< For captures, and for the window's picture.
  Pixels frameSize_, pictureOrigin_{0}, window_{0};
  Pixels origin_{0};  ///< Of the frame being drawn, in the pixels it is drawn into.
  bool drawsInWindow_ = false;
  std::unordered_map<TextureId, std::int64_t> texturePixels_;  ///< Of each texture on the device, all levels.
  std::int64_t pixelsChanged_ = 0;                             ///< Created or destroyed since the last frame began.
};
