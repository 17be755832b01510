/*
 * Keeps the screen's size in one shared service, which starts from the engine's options, and draws
 * captures at that size or a multiple of it.
 */
#include "engine/graphics/Screen.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"

namespace {

struct ScreenState {
  Pixels size = Engine::Current().options().screenSize;
};

}  // namespace

Pixels Screen::Size() { return Service<ScreenState>().size; }
float Screen::Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
// At least one pixel each way, so that a window shrunk to nothing does not make Aspect divide by
// zero.
void Screen::Resize(Pixels size) { Service<ScreenState>().size = glm::max(size, Pixels(1)); }

Bitmap Screen::Capture(int supersampling) {
  Service<Renderer>().DrawFrame(Size() * std::max(supersampling, 1), true);
  return Engine::Current().platform().graphics.ReadFrame();
}
