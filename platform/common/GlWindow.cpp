#include "platform/common/GlWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

namespace {

[[noreturn]] void ThrowNoGl() {
  throw std::runtime_error(fmt::format("OpenGL ES 3 is not available on this machine ({}).", SDL_GetError()));
}

Uint32 WindowFlags(GlWindow::Mode mode) {
  if (mode == GlWindow::Mode::NoDisplay) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return mode == GlWindow::Mode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

SDL_Rect Rect(const GlWindow::Area& area) { return {area.min.x, area.min.y, area.size.x, area.size.y}; }

/// The free part of a display, without its panels.
std::optional<GlWindow::Area> Desk(int display) {
  SDL_Rect free{};
  if (SDL_GetDisplayUsableBounds(display, &free) != 0) return std::nullopt;
  return GlWindow::Area{{free.x, free.y}, {free.w, free.h}};
}

/// Where the window opens. A full screen is the whole display, since without a window manager nobody else would make it
/// so. A window is fitted to the free part of the display as if it had no frame, which is known only once it is there.
SDL_Rect Place(Pixels size, GlWindow::Mode mode) {
  const SDL_Rect centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
  SDL_Rect display{};
  if (mode == GlWindow::Mode::NoDisplay) return centred;
  if (mode == GlWindow::Mode::Fullscreen) return SDL_GetDisplayBounds(0, &display) == 0 ? display : centred;
  const std::optional<GlWindow::Area> desk = Desk(0);
  return desk ? Rect(GlWindow::Fit(size, *desk, {})) : centred;
}

/// Names only the displays that the session has: left to itself, SDL falls back on a window that nobody can see.
const char* VideoDrivers(GlWindow::Mode mode) {
  if (mode == GlWindow::Mode::NoDisplay) return "offscreen";
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm";
}

/// Pixels come and go in large blocks, on many threads. One heap that keeps its blocks lets each picture take the place
/// of an earlier one, which is quicker than fresh memory and smaller than a heap for every thread. The largest get
/// memory of their own, which goes back as soon as they do, and so leave no holes in the heap.
void ShareOneHeap() {
  constexpr int kMegabyte = 1024 * 1024;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 60 * kMegabyte);
}

/// Asks the driver to keep the current surface's picture through each swap, where it can. Most drivers hand over a back
/// buffer whose pixels are anyone's guess, and then every frame must be drawn whole.
bool KeepFrames() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint id = 0, kinds = 0, found = 0;
  EGLConfig config = nullptr;
  return surface != EGL_NO_SURFACE && eglQuerySurface(display, surface, EGL_CONFIG_ID, &id) == EGL_TRUE &&
         eglChooseConfig(display, std::array{EGL_CONFIG_ID, id, EGL_NONE}.data(), &config, 1, &found) == EGL_TRUE &&
         found == 1 && eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds) == EGL_TRUE &&
         (kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) != 0 &&
         eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

}  // namespace

GlWindow::Video::Video(Mode mode) {
  ShareOneHeap();  // Before the driver starts its threads.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(mode), SDL_HINT_OVERRIDE);
  // With a display, SDL turns SIGTERM and SIGINT into the same event as closing the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::NoDisplay ? "1" : "0");
  // EGL, and a quiet one: where there is no driver, GLX ends the process with a dump of X protocol.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  if (mode == Mode::NoDisplay) ThrowNoGl();
  throw std::runtime_error("There is no display to open a window on.");
}

GlWindow::Video::~Video() { SDL_Quit(); }

GlWindow::GlWindow(const std::string& title, Pixels size, Mode mode)
    : video_(mode), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
  const SDL_Rect place = Place(size, mode);
  window_.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, WindowFlags(mode)));
  if (!window_) ThrowNoGl();
  if (mode == Mode::Windowed) FitFrame(size);
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) ThrowNoGl();
  SDL_GL_SetSwapInterval(1);
  keepsFrames_ = mode != Mode::NoDisplay && KeepFrames();
}

GlWindow::Area GlWindow::Fit(Pixels wanted, Area desk, Frame frame) {
  const Pixels border{frame.left + frame.right, frame.top + frame.bottom};
  const Pixels room = glm::max(desk.size - border, 1);
  const Vec2 scales = Vec2(room) / Vec2(wanted);
  const float scale = std::min({1.F, scales.x, scales.y});
  const Pixels size = glm::clamp(Pixels(glm::round(Vec2(wanted) * scale)), Pixels(1), room);
  return {desk.min + (desk.size - size - border) / 2 + Pixels(frame.left, frame.top), size};
}

void GlWindow::FitFrame(Pixels wanted) {
  SDL_PumpEvents();  // Among them the desktop's word on the frame, which it gives as it shows the window.
  Frame frame;
  const std::optional<Area> desk = Desk(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0));
  if (!desk || SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
    return;
  }
  const Area place = Fit(wanted, *desk, frame);
  SDL_SetWindowSize(window_.get(), place.size.x, place.size.y);
  SDL_SetWindowPosition(window_.get(), place.min.x, place.min.y);
}

void GlWindow::Tell(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

Pixels GlWindow::size() const {
  Pixels size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return glm::max(size, Pixels(1));
}

Pixels GlWindow::points() const {
  Pixels points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  return glm::max(points, Pixels(1));
}

GlWindow::Area GlWindow::picture() const {
  const Pixels whole = size();
  const Pixels shown{std::min(whole.x, static_cast<int>(std::lround(whole.y * kWidest))),
                     std::min(whole.y, static_cast<int>(std::lround(whole.x / kNarrowest)))};
  return {(whole - shown) / 2, shown};
}

Vec2 GlWindow::PixelAt(Vec2 point) const { return point * Vec2(size()) / Vec2(points()) - Vec2(picture().min); }

void GlWindow::SetIcon(const Bitmap& picture) const {
  std::vector<Rgba> pixels(picture.pixels.size());
  std::ranges::transform(picture.pixels, pixels.begin(), Straight);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.size.x, picture.size.y, 32,
                                         picture.size.x * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void GlWindow::Present() const { SDL_GL_SwapWindow(window_.get()); }
