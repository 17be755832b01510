/*
 * Passes each drawing call on to an OpenGL device that it makes, with a window that needs no
 * display, when the first call comes. All calls go through gl(), so none of them has to be the
 * first.
 */
#pragma once

#include <memory>

#include "platform/common/GlGraphics.h"
#include "platform/common/GlWindow.h"

/// Draws off screen, with no display. A run that never draws never starts OpenGL.
class HeadlessGraphics final : public GraphicsDevice {
 public:
  TextureId CreateTexture(std::span<const Bitmap> levels) override { return gl().CreateTexture(levels); }
  void UpdateTexture(TextureId texture, const Bitmap& bitmap, Pixels min, Pixels end) override {
    gl().UpdateTexture(texture, bitmap, min, end);
  }
  void DestroyTexture(TextureId texture) override { gl().DestroyTexture(texture); }

  void BeginFrame(Pixels size, Color background, bool, std::span<const Rect>) override {
    // The caller's flag and rectangles are dropped, so each frame begins on the same terms,
    // whatever was drawn before.
    gl().BeginFrame(size, background, true, {});
  }
  void DrawTriangles(std::span<const Vertex> vertices, const DrawState& state) override {
    gl().DrawTriangles(vertices, state);
  }
  Bitmap ReadFrame() override { return gl().ReadFrame(); }

 private:
  struct Context {
    // Declared before the graphics so that it is built first and destroyed last, as OpenGL objects
    // need their context at both ends.
    GlWindow window{"", {1, 1}, GlWindow::Mode::NoDisplay};
    GlGraphics graphics;
  };

  GlGraphics& gl() {
    if (!context_) context_ = std::make_unique<Context>();
    return context_->graphics;
  }

  std::unique_ptr<Context> context_;
};
