/*
 * Runs the engine from one loop on the calling thread. Each turn handles one waiting event, and
 * only when none is left does it advance the game, so steps see all the input that came before
 * them. Advance asks the pacer how many steps are due, takes them and draws at most once. While
 * the engine is paused the loop sleeps until an event comes.
 */
#include "platform/desktop/WindowLoop.h"

#include <limits>
#include <thread>

#include <SDL.h>

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

void WindowLoop::Run() {
  // Fingers and the mouse are each fed once, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front is passed on to the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  FitPicture();
  while (!engine_.quitRequested()) {
    SDL_Event event;
    if (engine_.paused()) {
      if (SDL_WaitEvent(&event) != 0) Handle(event);
      // Time spent paused is thrown away here. Otherwise the first advance after it would count
      // the whole pause as time to catch up.
      lastAdvance_ = Clock::now();
    } else if (SDL_PollEvent(&event) != 0) {
      Handle(event);
    } else {
      Advance();
    }
  }
}

void WindowLoop::Advance() {
  const Clock::time_point now = Clock::now();
  // The old moment is swapped for the new one even when no step is due, since the pacer itself
  // keeps the part of a step still owed.
  const int steps = pacer_.Advance(std::chrono::duration<double>(now - std::exchange(lastAdvance_, now)).count());
  // Without vsync, or on a quicker screen, this holds the loop to one frame a step.
  if (steps == 0) return std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.SecondsToNextStep()));
  // A step may ask to quit, and the steps still due are then dropped.
  for (int step = 0; step < steps && !engine_.quitRequested(); ++step) engine_.Step();
  // Drawing is most of what the game costs, and most frames of a quiet screen look as the one before.
  const Engine::Redraw redraw = std::exchange(stale_, false) ? Engine::Redraw::Always : Engine::Redraw::IfChanged;
  if (!engine_.Draw(redraw)) return;
  graphics_.ShowInWindow();
  window_.Present();
}

// Must run before the first frame and after each change of size, because both the place in the
// window and the game's screen size come from here.
void WindowLoop::FitPicture() {
  stale_ = true;
  const auto [min, size] = window_.picture();
  const Pixels window = window_.size();
  // The picture's corner is counted from the top and is turned here into one counted from the
  // bottom: in a window 1080 high, a picture 800 high that begins at 100 leaves 1080 - 100 - 800 =
  // 180 below it.
  graphics_.PlaceInWindow({min.x, window.y - min.y - size.y}, window, window_.keepsFrames());
  Screen::Resize(size);
}

void WindowLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return engine_.RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeats, which are dropped, so the game gets one press and one release.
      if (event.key.repeat == 0) Input::Feed(KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
  }
}

void WindowLoop::HandleWindow(int change) {
  // These changes may have lost what the window showed, so the next frame is drawn even if nothing
  // in it changed. Restored and shown go on to the switch below, which also ends the pause.
  if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN)
    stale_ = true;
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitPicture();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return engine_.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return engine_.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine_.SetFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
}

void WindowLoop::HandleMouse(const SDL_Event& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.type == SDL_MOUSEMOTION) {
    Input::Feed(PointerEvent{PointerPhase::Move, window_.PixelAt(Vec2(event.motion.x, event.motion.y))});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 position = window_.PixelAt(Vec2(event.button.x, event.button.y));
    Input::Feed(PointerEvent{down ? PointerPhase::Down : PointerPhase::Up, position});
  } else if (event.button.button == SDL_BUTTON_RIGHT) {
    Input::Feed(KeyEvent{"MouseRight", down});
  }
}

void WindowLoop::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
  const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
  // SDL's finger ids can be large, so the low 15 bits are kept and 1 is added. The result runs
  // from 1 to 32768 and is not 0: id 0 becomes 1.
  const int finger = 1 + static_cast<int>(touch.fingerId & std::numeric_limits<short>::max());
  // SDL gives touches as fractions of the window, from 0 to 1, while the mouse comes in window
  // points. Scaling by the size in points lets both go through PixelAt.
  Input::Feed(PointerEvent{phase, window_.PixelAt(Vec2(touch.x, touch.y) * Vec2(window_.points())), finger});
}
