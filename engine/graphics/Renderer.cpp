/*
 * Draws a frame by passing the scenes' drawables to the painter once for each live camera, then
 * the overlays on top. Cameras and drawables are gathered and sorted anew each frame, so the raw
 * pointers to them serve only that frame. The views of the last frame are kept to tell which
 * cameras move.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/Engine.h"
#include "engine/core/Roster.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/DeveloperOverlay.h"
#include "engine/ui/UiCanvas.h"

namespace {

/// How far beyond each edge of the view, in views, pictures are made ready ahead.
constexpr float kAhead = 0.25F;

}  // namespace

Renderer::Renderer() : device_(Engine::Current().platform().graphics), painter_(device_) {}

bool Renderer::DrawFrame(Pixels size, bool offScreen, bool unlessUnchanged) {
  GatherCameras();
  GatherDrawables();
  for (const Camera* camera : cameras_) DrawView(*camera, size);
  // Cameras that drew nothing this frame are forgotten, and count as still when they return.
  lastViews_ = std::exchange(views_, {});
  DrawOverlays(size);
  const Color background = cameras_.empty() ? Color::Black() : cameras_.front()->background;
  return painter_.Finish(size, background, offScreen, unlessUnchanged);
}

void Renderer::GatherCameras() {
  cameras_.clear();
  Service<Roster<Camera>>().ForEach([&](const Camera& camera) {
    if (camera.live()) cameras_.push_back(&camera);
  });
  // The lowest depth is drawn first and gives the background; the id settles ties.
  std::ranges::sort(cameras_, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->id()); });
}

void Renderer::GatherDrawables() {
  entries_.clear();
  for (const auto& scene : World::Scenes()) Gather(scene->root(), 0, false);
  std::ranges::sort(entries_, {}, [](const Entry& entry) {
    return std::tuple(entry.sortingLayer, entry.order, entry.nearness, entry.placeInTree);
  });
}

void Renderer::Gather(const Object& object, float z, bool onCanvas) {
  if (!object.active()) return;
  // Not the z in the world, by which a puppet's pieces would change places while it turns about Y.
  z += object.localPosition().z;
  // A canvas draws all on and beneath it by itself.
  const Handle<UiCanvas> canvas = object.Get<UiCanvas>();
  if (canvas && canvas->mode == CanvasMode::World) Enter(*canvas, z);
  // Set after the canvas itself is entered, and passed down, so that drawables on or beneath it
  // are not entered a second time.
  onCanvas = onCanvas || canvas;
  for (const auto& component : object.components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable != nullptr && !onCanvas)
      Enter(*drawable, z);
  }
  for (int index = 0; index < object.childCount(); ++index) Gather(*object.child(index), z, onCanvas);
}

void Renderer::Enter(Drawable& drawable, float z) {
  if (!drawable.live()) return;
  // Sorting ascends, so z is negated to draw the farthest first: 5 comes before 1. The entry's
  // number keeps equals in tree order.
  entries_.push_back(
      {&drawable, static_cast<int>(drawable.sortingLayer), drawable.order, -z, static_cast<int>(entries_.size())});
}

void Renderer::DrawView(const Camera& camera, Pixels size) {
  painter_.SetView(camera.ToPixels(size));
  const Rect view = views_[camera.id()] = camera.View();
  // What a moving camera is about to show begins decoding before it comes into view.
  const auto last = lastViews_.find(camera.id());
  const bool moving = last != lastViews_.end() && last->second != view;
  // For a moving camera, a view 16 wide is searched 24 wide, 4 more on each side.
  const Rect near = Rect::Around(view.centre(), view.size() * (moving ? 1 + 2 * kAhead : 1));
  for (const Entry& entry : entries_) {
    Drawable& drawable = *entry.drawable;
    if (!camera.layers.Includes(drawable.object()) || !near.Overlaps(drawable.Bounds())) continue;
    // Drawables outside the view itself still draw, but the painter only readies their textures.
    const bool ahead = !view.Overlaps(drawable.Bounds());
    painter_.SetAhead(ahead);
    drawable.Draw(painter_);
  }
  // Otherwise the overlays that follow would be dropped as well.
  painter_.SetAhead(false);
}

void Renderer::DrawOverlays(Pixels size) {
  // Scales from the screen's size to the frame's: a capture at half the size gives 0.5.
  const Vec2 zoom = Vec2(size) / Vec2(Screen::Size());
  painter_.SetView({.x = {zoom.x, 0, 0}, .y = {0, zoom.y, 0}});
  for (const Handle<UiCanvas>& canvas : UiCanvas::All()) {
    if (canvas->mode == CanvasMode::Overlay) canvas->Draw(painter_);
  }
  DeveloperOverlay::DrawAll(painter_);
}
