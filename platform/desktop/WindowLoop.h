#pragma once

#include <chrono>

#include "engine/Engine.h"
#include "platform/common/GlGraphics.h"
#include "platform/common/GlWindow.h"
#include "platform/desktop/FramePacer.h"

union SDL_Event;

/// Drives a started engine in a window: passes events in, steps in real time, and shows each new frame.
class WindowLoop {
 public:
  WindowLoop(const GlWindow& window, GlGraphics& graphics, Engine& engine)
      : window_(window), graphics_(graphics), engine_(engine) {}

  /// Until the game quits, the window is closed or the program is told to end.
  void Run();

 private:
  using Clock = std::chrono::steady_clock;

  void Advance();
  /// Gives the game the part of the window that its picture takes.
  void FitPicture();
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);

  const GlWindow& window_;
  GlGraphics& graphics_;
  Engine& engine_;
  FramePacer pacer_;
  Clock::time_point lastAdvance_ = Clock::now();
  bool stale_ = true;  ///< The window may not show the last frame drawn.
};
