#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"

struct SDL_Window;

/// A window with a current OpenGL ES 3 context.
class GlWindow {
 public:
  enum class Mode { Windowed, Fullscreen, NoDisplay };

  /// Throws one plain sentence when there is no display or no OpenGL ES 3.
  GlWindow(const std::string& title, Pixels size, Mode mode);

  /// Shows a sentence in a small window of its own, for someone who started the game from the desktop and has no
  /// terminal to read it on, until they close it. Nothing where there is no display.
  static void Tell(const std::string& title, const std::string& text);

  /// The narrowest and the widest shape that the game is made for. A window of another shape shows the picture between
  /// black bars, so that nothing that the game counts on being seen is cut off.
  static constexpr float kNarrowest = 4.F / 3, kWidest = 21.F / 9;

  /// A part of the window, in pixels from its top left.
  struct Area {
    Pixels min, size;
    bool operator==(const Area&) const = default;
  };

  /// How thick the desktop's frame around a window is, title bar and all.
  struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
  };

  /// Where a window `wanted` big inside opens on a desktop whose free part (without its panels) is `desk`: as big as
  /// asked where it fits there with its frame, else shrunk to its shape until it does, and in the middle.
  static Area Fit(Pixels wanted, Area desk, Frame frame);

  /// In pixels, which on a dense screen are more than the window's points.
  Pixels size() const;
  /// In points.
  Pixels points() const;
  /// Where the picture lies: all of the window, or its middle.
  Area picture() const;
  /// The pixel of the picture, from its top left, at a point of the window.
  Vec2 PixelAt(Vec2 point) const;
  /// For the window's frame and the task bar.
  void SetIcon(const Bitmap& picture) const;
  /// Shows the frame that has been drawn.
  void Present() const;
  /// Whether the window's picture stays as it was from one frame to the next, so that a frame need only be drawn where
  /// it changed.
  bool keepsFrames() const { return keepsFrames_; }

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  /// Once the desktop has framed the window, shrinks and moves it so that the frame too is on the free part of the
  /// display.
  void FitFrame(Pixels wanted);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool keepsFrames_ = false;
};
