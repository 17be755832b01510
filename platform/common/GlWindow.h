#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

/// A window with a current OpenGL ES 3 context.
class GlWindow {
 public:
  enum class Mode { Windowed, Fullscreen, NoDisplay };

  /// Throws one plain sentence when there is no display or no OpenGL ES 3.
  GlWindow(const std::string& title, Pixels size, Mode mode);

  /// In pixels, which on a dense screen are more than the window's points.
  Pixels size() const;
  /// The pixel, from the top left, at a point of the window.
  Vec2 PixelAt(Vec2 point) const;
  /// Shows the frame that has been drawn.
  void Present() const;

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};
